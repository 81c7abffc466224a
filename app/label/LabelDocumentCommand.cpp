#include "app/label/LabelDocumentCommand.h"

namespace vantrel {

namespace {

constexpr int kMergeableId = 1;

} // namespace

LabelDocumentCommand::LabelDocumentCommand(Apply apply, LabelDocument before, LabelDocument after,
                                           const QString& text, QString mergeKey)
    : QUndoCommand(text), m_apply(std::move(apply)), m_before(std::move(before)), m_after(std::move(after)),
      m_mergeKey(std::move(mergeKey)) {}

void LabelDocumentCommand::undo() {
    m_apply(m_before);
}

void LabelDocumentCommand::redo() {
    m_apply(m_after);
}

int LabelDocumentCommand::id() const {
    return m_mergeKey.isEmpty() ? -1 : kMergeableId;
}

bool LabelDocumentCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const LabelDocumentCommand*>(other);
    if (next->m_mergeKey != m_mergeKey)
        return false;
    m_after = next->m_after;
    // An edit typed back to where it started leaves no step behind.
    setObsolete(m_after == m_before);
    return true;
}

} // namespace vantrel
