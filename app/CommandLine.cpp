#include "app/CommandLine.h"

#include "label/LabelDocumentFile.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: vantrel [options] [FILE...]\n"
                   "Vantrel: generate barcodes and save them at their printed size. Without options\n"
                   "it opens its window; vantrel-batch writes files from a list without one.\n"
                   "\n"
                   "A FILE is a data list (.txt, .csv), read into the data list, or a label document\n"
                   "(.vlabel), opened in the label designer. Of several, the first of each kind opens.\n"
                   "\n"
                   "Options:\n"
                   "  -h, --help     Show this help.\n"
                   "  -V, --version  Show the program's name and version.\n"
                   "\n"
                   "Qt's own options, such as -platform offscreen or -style fusion, are taken too.\n");

bool isOneOf(const char* argument, const char* shortName, const char* longName) {
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

} // namespace

FilesToOpen sortFilesToOpen(const QStringList& arguments) {
    FilesToOpen files;
    for (const QString& argument : arguments) {
        const QString suffix = QFileInfo(argument).suffix().toLower();
        if (argument.startsWith(QLatin1Char('-')))
            files.refused.append(
                QCoreApplication::translate("CommandLine", "%1: no such option; vantrel --help lists them.")
                    .arg(argument));
        else if (suffix == QLatin1String("txt") || suffix == QLatin1String("csv"))
            files.dataLists.append(argument);
        else if (suffix == QLatin1String(kLabelDocumentSuffix))
            files.labelDocuments.append(argument);
        else
            files.refused.append(QCoreApplication::translate(
                                     "CommandLine", "%1: not a file Vantrel opens; it opens data lists "
                                                    "(.txt, .csv) and label documents (.vlabel).")
                                     .arg(argument));
    }
    return files;
}

std::optional<int> answerInformationRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (isOneOf(argv[i], "-h", "--help")) {
            // In the user's language, which needs an application object; the window's own comes later.
            const QCoreApplication application(argc, argv);
            installTranslations();
            std::fputs(QCoreApplication::translate("CommandLine", kHelp).toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (isOneOf(argv[i], "-V", "--version")) {
            std::puts("vantrel " VANTREL_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace vantrel
