/*
 * Puts the application's dialogs behind the Prompts interface. prompts() returns a Qt-dialog
 * implementation unless setPrompts has installed another, so every caller asks through one
 * replaceable object. Message kinds and button sets map onto QMessageBox, file filters are
 * converted to Qt's syntax, and the colour dialog also takes hex without a hash sign.
 * askSaveFileNameConfirmingOverwrite builds an overwrite check on top of whichever prompts are
 * installed. It repeats until the user picks a free name, agrees to overwrite or cancels.
 */
#include "app/Prompts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace vantrel {

namespace {

// Qt's colour dialog takes "#RRGGBB" in its hexadecimal field; people also type the six digits alone, as the
// command line takes them. A native dialog has no such field and is left as it is.
void takeHexadecimalWithoutHashSign(QColorDialog& dialog) {
    // The pattern is static, so it is compiled once. Being anchored, it matches only a whole text
    // of exactly six hex digits.
    static const QRegularExpression kDigits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{6}")));
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        // The hexadecimal field is recognised by its text starting with '#'; the dialog's other
        // line edits are left alone.
        if (!field->text().startsWith(QLatin1Char('#')))
            continue;
        // While typing, the validator allows the hash to be left out and up to six digits; the
        // field owns the validator.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), field));
        // textEdited fires only for the user's own edits, so setting the colour here does not loop
        // through the dialog's updates of the field. Six digits alone, such as ff8000, become
        // #ff8000.
        QObject::connect(field, &QLineEdit::textEdited, &dialog, [&dialog](const QString& text) {
            if (kDigits.match(text).hasMatch())
                dialog.setCurrentColor(QColor(QLatin1Char('#') + text));
        });
    }
}

QMessageBox::StandardButtons toStandardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the named enumerators.
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(MessageKind kind) {
    switch (kind) {
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// "JPG|*.jpg;*.jpeg" becomes Qt's "JPG (*.jpg *.jpeg)".
QString toQtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QString patterns = filter.mid(bar + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return filter.left(bar) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

class DialogPrompts : public Prompts {
public:
    MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                              MessageButtons buttons) override {
        QMessageBox box(toIcon(kind), QStringLiteral("Vantrel"), text, toStandardButtons(buttons), parent);
        // Yes is the default button only for questions, so Enter answers yes.
        if (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel)
            box.setDefaultButton(QMessageBox::Yes);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            // Any other result, Cancel or the box closed without a button, becomes No for a yes/no
            // question, Ok for a lone Ok, and Cancel otherwise.
            return buttons == MessageButtons::YesNo ? MessageAnswer::No
                   : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                    : MessageAnswer::Cancel;
        }
    }

    std::optional<QString> askSaveFileName(QWidget* parent, const QString& filter,
                                           const QString& startName) override {
        // Qt's own overwrite question is turned off; askSaveFileNameConfirmingOverwrite asks
        // instead, about the completed name. An empty name means the dialog was cancelled.
        const QString name = QFileDialog::getSaveFileName(parent, QString(), startName, toQtFilter(filter),
                                                          nullptr, QFileDialog::DontConfirmOverwrite);
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }

    std::optional<QString> askOpenFileName(QWidget* parent, const QString& startFolder) override {
        const QString name = QFileDialog::getOpenFileName(parent, QString(), startFolder);
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }

    std::optional<QColor> askColor(QWidget* parent, const QColor& initial) override {
        QColorDialog dialog(initial, parent);
        takeHexadecimalWithoutHashSign(dialog);
        // An invalid selection is treated like a cancel.
        if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
            return std::nullopt;
        return dialog.selectedColor();
    }

    std::optional<QString> askFolder(QWidget* parent, const QString& title,
                                     const QString& initialFolder) override {
        const QString folder = QFileDialog::getExistingDirectory(parent, title, initialFolder);
        return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
    }
};

Prompts* g_installed = nullptr;

} // namespace

Prompts& prompts() {
    static DialogPrompts qtPrompts;
    // An installed implementation wins; setPrompts(nullptr) falls back to the Qt dialogs.
    return g_installed ? *g_installed : qtPrompts;
}

void setPrompts(Prompts* prompts) {
    g_installed = prompts;
}

// Each name the user picks is written to `startName` before completion, so the next dialog starts
// from it. `complete`, when given, may rewrite the chosen name, and the existence check applies to
// its result.
std::optional<QString>
askSaveFileNameConfirmingOverwrite(QWidget* parent, const QString& filter, QString& startName,
                                   const std::function<QString(const QString&)>& complete) {
    auto ask = [&]() -> std::optional<QString> {
        const std::optional<QString> chosen = prompts().askSaveFileName(parent, filter, startName);
        if (!chosen)
            return std::nullopt;
        startName = *chosen;
        return complete ? complete(*chosen) : *chosen;
    };
    std::optional<QString> name = ask();
    // Repeats while the name exists. Yes keeps it and No asks again. A cancelled second dialog
    // keeps the old, existing name, so the question comes back. Cancel, or closing the box, ends
    // with no name.
    while (name && QFileInfo::exists(*name)) {
        const QString question =
            QCoreApplication::translate("Prompts", "File %1 is exists. Ovewrite?").arg(*name);
        const MessageAnswer answer =
            prompts().showMessage(parent, MessageKind::Confirmation, question, MessageButtons::YesNoCancel);
        switch (answer) {
        case MessageAnswer::Yes:
            return name;
        case MessageAnswer::No:
            if (std::optional<QString> again = ask())
                name = again;
            break;
        default:
            return std::nullopt;
        }
    }
    return name;
}

} // namespace vantrel
