#pragma once

#include <QStringList>

#include <optional>

namespace vantrel {

// `vantrel --help` and `vantrel --version` (also -h and -V), answered on standard output before any window
// or display is needed. The exit status when the arguments ask for one of them, none otherwise: the window
// then opens and Qt takes its own options (-platform, -style, ...).
std::optional<int> answerInformationRequest(int argc, char** argv);

// The files `vantrel FILE...` names, sorted by what opens them: data lists (.txt, .csv) go into the data
// list, label documents (.vlabel) into the label designer. `arguments` follow the program's name, Qt's own
// options already taken out.
struct FilesToOpen {
    QStringList dataLists;
    QStringList labelDocuments;
    // One line for each argument that names neither, saying why: an unknown extension or option.
    QStringList refused;
};
FilesToOpen sortFilesToOpen(const QStringList& arguments);

} // namespace vantrel
