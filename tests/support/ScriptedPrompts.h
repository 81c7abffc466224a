#pragma once

#include "app/Prompts.h"

#include <QStringList>

#include <deque>
#include <stdexcept>

namespace vantrel {

// Answers the program's questions from queues the test fills, and records what was asked.
// An unexpected question fails loudly instead of blocking on a modal dialog.
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts() { setPrompts(this); }
    ~ScriptedPrompts() override { setPrompts(nullptr); }

    std::deque<MessageAnswer> answers;
    // Save and open dialogs, in order; an empty name accepts the name the save dialog offered.
    std::deque<std::optional<QString>> fileNames;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QString>> folders;

    QStringList messages; // texts of the message boxes shown
    std::vector<MessageKind> kinds;
    QStringList filters;    // filters of the save dialogs shown
    QStringList startNames; // the names the save dialogs offered
    QStringList folderTitles;
    QStringList folderStarts;
    QStringList openStarts; // the folders the open dialogs started in

    MessageAnswer showMessage(QWidget*, MessageKind kind, const QString& text, MessageButtons) override {
        messages.append(text);
        kinds.push_back(kind);
        return answers.empty() ? MessageAnswer::Ok : take(answers);
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString& filter,
                                           const QString& startName) override {
        filters.append(filter);
        startNames.append(startName);
        const std::optional<QString> chosen = take(fileNames);
        return chosen && chosen->isEmpty() ? std::optional<QString>(startName) : chosen;
    }
    std::optional<QString> askOpenFileName(QWidget*, const QString& startFolder) override {
        openStarts.append(startFolder);
        return take(fileNames);
    }
    std::optional<QColor> askColor(QWidget*, const QColor&) override { return take(colors); }
    std::optional<QString> askFolder(QWidget*, const QString& title, const QString& start) override {
        folderTitles.append(title);
        folderStarts.append(start);
        return take(folders);
    }

private:
    template <typename T> static T take(std::deque<T>& queue) {
        if (queue.empty())
            throw std::logic_error("the test gave no answer for this question");
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace vantrel
