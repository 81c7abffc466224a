#pragma once

#include "label/LabelDocument.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

namespace vantrel {

// One edit of a label document, held as the whole document before and after: undo and redo put back
// exactly what was there. Edits pushed one after another with the same non-empty merge key (typing into
// one field of one object) become one step.
class LabelDocumentCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const LabelDocument&)>;

    LabelDocumentCommand(Apply apply, LabelDocument before, LabelDocument after, const QString& text,
                         QString mergeKey = QString());

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Apply m_apply;
    LabelDocument m_before;
    LabelDocument m_after;
    QString m_mergeKey;
};

} // namespace vantrel
