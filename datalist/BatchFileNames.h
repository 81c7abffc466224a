#pragma once

#include "barcode/AppError.h"
#include "export/ExportFormats.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel {

class PendingFile;

// A file from before the run that its row's file cannot replace (read-only, a folder, ...): the message
// names the file and the system's reason.
class ReplaceRefused : public AppError {
public:
    using AppError::AppError;
};

// Names of the files the batch export writes, and the texts it shows.

// The extension of `format`'s files (".tif" for TIFF).
QString extensionFor(ExportFormat format);

// Whether `name` means nothing as a file name: empty, or only spaces and dots ("." and ".." are no file
// names at all).
bool isBlankName(const QString& name);

// A file name made of `code`: its first 512 characters without \ / : ? " < > |, without control
// characters (U+0000 to U+001F, U+007F to U+009F), bidirectional controls (U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069), halves of surrogate pairs and leading dots, cut to 20 characters (19 where
// the 20th would split a surrogate pair); `fallback` when nothing is left or only spaces and dots.
QString fileNameFromData(const QString& code, const QString& fallback);

// The names one batch run gives its files. No name is used twice in a run: a name this run has used, or
// one a file from before the run has while existing files are kept, gives way to "<base>_<d><extension>"
// for d = 1, 2, ... The folder itself says which names are taken, so memory does not grow with the run:
// a name is given only where nothing has it, except that, replacing existing files, the files the folder
// held when the run named its first file there are replaced, each once. The last d handed out is remembered
// for the most recent names asked for, so n equal names cost O(n) tries, not O(n²).
class BatchFileNames {
public:
    // What a file from before the run that cannot be replaced does to a run (runRowPipeline).
    enum class Refusal { EndsRun, FailsRow };

    explicit BatchFileNames(bool replaceExisting, Refusal refusal = Refusal::EndsRun)
        : m_replaceExisting(replaceExisting), m_refusal(refusal) {}

    Refusal refusal() const { return m_refusal; }

    // Names `written` after `file` by these rules and returns the name it took. Replacing existing files,
    // a symlink from before the run is replaced itself, never what it names; keeping them, a symlink is a
    // taken name. `everyTenthTaken` runs after every tenth name found taken, so that a long search lets the
    // window repaint. Throws ReplaceRefused when a file from before the run cannot be replaced, and AppError
    // as PendingFile does otherwise and naming a folder whose entries cannot be read.
    QString nameFile(PendingFile& written, const QString& file,
                     const std::function<void()>& everyTenthTaken = {});

    int tries() const { return m_tries; } // names tried in the folder so far

private:
    bool takeName(PendingFile& written, const QString& candidate);
    QSet<QString>& existingIn(const QString& folder);

    bool m_replaceExisting;
    Refusal m_refusal;
    // Replacing: by folder, the names its entries had when the run first named a file there and that the
    // run has not replaced yet.
    QHash<QString, QSet<QString>> m_existing;
    QHash<QString, int> m_lastNumber; // by the file asked for: the last d handed out, 0 for the name itself
    int m_tries = 0;
};

// The message for a batch folder path that is empty or not absolute; empty when the path is usable.
QString folderPathProblem(const QString& path);

} // namespace vantrel
