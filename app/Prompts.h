#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vantrel {

enum class MessageKind { Plain, Information, Warning, Confirmation, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every question the program asks the user goes through one object, so that tests can answer them.
// The default shows Qt's standard dialogs; each call is modal over `parent`.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Closing the box without a button gives Cancel where there is one, else No, else Ok.
    virtual MessageAnswer showMessage(QWidget* parent, MessageKind kind, const QString& text,
                                      MessageButtons buttons) = 0;
    // `filter` is "label|pattern" ("JPG|*.jpg;*.jpeg") or empty for no filter. Empty when cancelled.
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const QString& filter,
                                                   const QString& startName) = 0;
    // An empty `startFolder` opens the dialog where the platform chooses.
    virtual std::optional<QString> askOpenFileName(QWidget* parent,
                                                   const QString& startFolder = QString()) = 0;
    virtual std::optional<QColor> askColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<QString> askFolder(QWidget* parent, const QString& title,
                                             const QString& initialFolder) = 0;
};

// The save dialog, then "File <name> is exists. Ovewrite?" (Yes, No, Cancel) for as long as the chosen
// file exists: No shows the dialog again (cancelling it keeps the name), Yes takes the name, Cancel or
// a cancelled first dialog gives nothing. `startName` is where the dialog starts and receives every
// name chosen; `complete` turns a chosen name into the file name (the exports append an extension).
std::optional<QString>
askSaveFileNameConfirmingOverwrite(QWidget* parent, const QString& filter, QString& startName,
                                   const std::function<QString(const QString&)>& complete = {});

// The prompts in use: Qt's dialogs unless a test installed its own with SetPrompts (nullptr restores).
Prompts& prompts();
void setPrompts(Prompts* prompts);

} // namespace vantrel
