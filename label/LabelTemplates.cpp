#include "label/LabelTemplates.h"

#include "barcode/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace vantrel {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
// A chain of equivalents longer than this is a loop in all but name.
constexpr int kMaxEquivalentChain = 16;
constexpr int kMaxCategories = 32;

struct PaperSize {
    QString name;
    double width = 0;
    double height = 0;
};
using PaperSizes = QHash<QString, PaperSize>;

// Why a template is skipped; carries the one line the warning gives.
struct Malformed {
    QString problem;
};

// A length as the files write it, "%g" and a unit (pt when none), in mm within a sheet's side.
double lengthMm(const QString& value, const QString& attribute) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*(pt|in|mm|cm|pc)?\s*$)"));
    constexpr std::array<std::pair<const char*, double>, 5> kUnits = {
        {{"pt", kMmPerPoint}, {"in", 25.4}, {"mm", 1}, {"cm", 10}, {"pc", 12 * kMmPerPoint}}};
    const QRegularExpressionMatch match = pattern.match(value);
    if (!match.hasMatch())
        throw Malformed{QCoreApplication::translate("LabelTemplates", "%1 \"%2\" is no length")
                            .arg(attribute, printableText(value.left(40)))};
    double factor = kMmPerPoint;
    for (const auto& [unit, perUnit] : kUnits) {
        if (match.capturedView(2) == QLatin1String(unit))
            factor = perUnit;
    }
    const double mm = match.captured(1).toDouble() * factor;
    if (!std::isfinite(mm) || mm < 0 || mm > kMaxSheetSideMm)
        throw Malformed{QCoreApplication::translate("LabelTemplates", "%1 \"%2\" is not within 0 to %3 mm")
                            .arg(attribute, printableText(value.left(40)))
                            .arg(kMaxSheetSideMm)};
    return mm;
}

// One element of a template as read, down to the depth the format has (Template, Label-*, Layout).
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    std::vector<Element> children;
    bool tooMany = false; // more children than kMaxChildren: the template is skipped

    QString value(const char* attribute) const {
        return attributes.value(QLatin1String(attribute)).toString();
    }
    bool has(const char* attribute) const { return attributes.hasAttribute(QLatin1String(attribute)); }
    double length(const char* attribute) const {
        return lengthMm(value(attribute), QString::fromLatin1(attribute));
    }
    double optionalLength(const char* attribute) const { return has(attribute) ? length(attribute) : 0; }
};

constexpr int kElementDepth = 3;
constexpr std::size_t kMaxChildren = 1000;

// Reads the element the reader stands on, with its children to `depth` levels; deeper ones are skipped.
Element readElement(QXmlStreamReader& reader, int depth) {
    Element element{reader.name().toString(), reader.attributes(), {}};
    while (reader.readNextStartElement()) {
        if (depth > 1 && element.children.size() < kMaxChildren) {
            element.children.push_back(readElement(reader, depth - 1));
        } else {
            element.tooMany = element.tooMany || depth > 1;
            reader.skipCurrentElement();
        }
    }
    return element;
}

class TemplateInterpreter {
public:
    explicit TemplateInterpreter(const PaperSizes& papers) : m_papers(papers) {}

    // The template `element` describes; throws Malformed.
    LabelTemplate read(const Element& element) const {
        LabelTemplate entry;
        entry.sheet.brand = element.value("brand").simplified();
        entry.sheet.part = element.value("part").simplified();
        if (entry.sheet.brand.isEmpty() || entry.sheet.part.isEmpty())
            throw Malformed{
                QCoreApplication::translate("LabelTemplates", "a template needs a brand and a part")};
        entry.equivalentOf = element.value("equiv").simplified();
        if (!entry.equivalentOf.isEmpty())
            return entry;
        if (element.tooMany)
            throw Malformed{
                QCoreApplication::translate("LabelTemplates", "more than %1 elements").arg(kMaxChildren)};
        entry.description =
            element.has("description") ? element.value("description") : element.value("_description");
        readPage(element, entry);
        const Element* shape = nullptr;
        for (const Element& child : element.children) {
            if (child.name == QLatin1String("Meta") && child.has("category") &&
                entry.categories.size() < kMaxCategories)
                entry.categories.append(child.value("category"));
            if (!child.name.startsWith(QLatin1String("Label-")))
                continue;
            if (shape)
                throw Malformed{QCoreApplication::translate("LabelTemplates", "more than one label shape")};
            shape = &child;
        }
        if (!shape)
            throw Malformed{QCoreApplication::translate("LabelTemplates", "no label shape")};
        readShape(*shape, entry);
        return entry;
    }

private:
    void readPage(const Element& element, LabelTemplate& entry) const {
        const QString size = element.value("size");
        if (const auto paper = m_papers.constFind(size); paper != m_papers.cend()) {
            entry.paperName = paper->name;
            entry.sheet.pageWidth = paper->width;
            entry.sheet.pageHeight = paper->height;
            return;
        }
        if (!size.isEmpty() && size != QLatin1String("Other"))
            throw Malformed{QCoreApplication::translate("LabelTemplates", "unknown paper size \"%1\"")
                                .arg(printableText(size.left(40)))};
        entry.sheet.pageWidth = element.length("width");
        entry.sheet.pageHeight = element.length("height");
    }

    static void readShape(const Element& element, LabelTemplate& entry) {
        LabelSheet& sheet = entry.sheet;
        if (element.tooMany)
            throw Malformed{
                QCoreApplication::translate("LabelTemplates", "more than %1 elements").arg(kMaxChildren)};
        if (element.name == QLatin1String("Label-rectangle") ||
            element.name == QLatin1String("Label-ellipse")) {
            entry.shape =
                element.name == QLatin1String("Label-ellipse") ? LabelShape::Ellipse : LabelShape::Rectangle;
            sheet.labelWidth = element.length("width");
            sheet.labelHeight = element.length("height");
        } else if (element.name == QLatin1String("Label-round") ||
                   element.name == QLatin1String("Label-cd")) {
            entry.shape = element.name == QLatin1String("Label-cd") ? LabelShape::Cd : LabelShape::Round;
            const double diameter = 2 * element.length("radius");
            // A CD label cut to a card keeps the card's width and height.
            sheet.labelWidth = element.has("width") ? element.length("width") : diameter;
            sheet.labelHeight = element.has("height") ? element.length("height") : diameter;
            if (entry.shape == LabelShape::Cd)
                entry.holeDiameter = 2 * element.length("hole");
        } else {
            throw Malformed{QCoreApplication::translate("LabelTemplates", "unknown label shape \"%1\"")
                                .arg(printableText(element.name.left(40)))};
        }
        // Not drawn, but a corner that is no length marks the template as broken as any other value.
        element.optionalLength("round");
        std::vector<LabelGrid> grids;
        int layouts = 0;
        for (const Element& child : element.children) {
            if (child.name != QLatin1String("Layout"))
                continue;
            if (++layouts > kMaxSheetGrids)
                throw Malformed{QCoreApplication::translate("LabelTemplates", "more than %1 layouts")
                                    .arg(kMaxSheetGrids)};
            const LabelGrid grid = readLayout(child);
            // A layout given twice would print its labels twice on the same spot.
            if (std::find(grids.begin(), grids.end(), grid) == grids.end())
                grids.push_back(grid);
        }
        if (grids.empty())
            throw Malformed{QCoreApplication::translate("LabelTemplates", "no layout")};
        sheet.columns = grids.front().columns;
        sheet.rows = grids.front().rows;
        sheet.topMargin = grids.front().topMargin;
        sheet.leftMargin = grids.front().leftMargin;
        sheet.horizontalPitch = grids.front().horizontalPitch;
        sheet.verticalPitch = grids.front().verticalPitch;
        sheet.moreGrids.assign(grids.begin() + 1, grids.end());
    }

    static LabelGrid readLayout(const Element& element) {
        const auto count = [&element](const char* name) {
            bool ok = false;
            const uint value = element.value(name).trimmed().toUInt(&ok, 0);
            if (!ok || value < 1 || value > uint(kMaxSheetLabelsAcross))
                throw Malformed{
                    QCoreApplication::translate("LabelTemplates", "%1 \"%2\" is not a count from 1 to %3")
                        .arg(QString::fromLatin1(name), printableText(element.value(name).left(40)))
                        .arg(kMaxSheetLabelsAcross)};
            return int(value);
        };
        LabelGrid grid;
        grid.columns = count("nx");
        grid.rows = count("ny");
        grid.leftMargin = element.optionalLength("x0");
        grid.topMargin = element.optionalLength("y0");
        grid.horizontalPitch = element.optionalLength("dx");
        grid.verticalPitch = element.optionalLength("dy");
        return grid;
    }

    const PaperSizes& m_papers;
};

// Reads the templates of one file into `into`, each on its own: a malformed one is skipped with a warning.
void readTemplateFile(const QByteArray& xml, const QString& fileName, const PaperSizes& papers,
                      LabelTemplateList& into) {
    QXmlStreamReader reader(xml);
    int warnings = 0;
    const auto warn = [&](qint64 line, const QString& text) {
        if (++warnings <= kMaxTemplateWarnings)
            into.warnings.append(QStringLiteral("%1:%2: %3.").arg(fileName).arg(line).arg(text));
    };
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("Glabels-templates")) {
        warn(reader.lineNumber(),
             reader.hasError()
                 ? reader.errorString()
                 : QCoreApplication::translate("LabelTemplates", "no gLabels templates in this file"));
        return;
    }
    const TemplateInterpreter interpreter(papers);
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Template")) {
            reader.skipCurrentElement();
            continue;
        }
        const qint64 line = reader.lineNumber();
        const Element element = readElement(reader, kElementDepth);
        if (reader.hasError())
            break;
        try {
            if (int(into.templates.size()) >= kMaxLabelTemplates)
                throw Malformed{QCoreApplication::translate("LabelTemplates", "more than %1 templates")
                                    .arg(kMaxLabelTemplates)};
            into.templates.push_back(interpreter.read(element));
        } catch (const Malformed& malformed) {
            const QString name = QStringLiteral("%1 %2").arg(element.value("brand"), element.value("part"));
            warn(line, QCoreApplication::translate("LabelTemplates", "template \"%1\" skipped: %2")
                           .arg(printableText(name.simplified().left(80)), malformed.problem));
        }
    }
    if (reader.hasError())
        warn(reader.lineNumber(),
             QCoreApplication::translate("LabelTemplates", "the rest of the file is skipped: %1")
                 .arg(reader.errorString()));
    if (warnings > kMaxTemplateWarnings)
        into.warnings.append(QStringLiteral("%1: ").arg(fileName) +
                             QCoreApplication::translate("LabelTemplates", "%1 more warnings.")
                                 .arg(warnings - kMaxTemplateWarnings));
}

PaperSizes readPaperSizes(const QByteArray& xml) {
    PaperSizes papers;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return papers;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Paper-size") && papers.size() < kMaxLabelTemplates) {
            const QXmlStreamAttributes attributes = reader.attributes();
            try {
                PaperSize paper{attributes.value(QLatin1String("_name")).toString(),
                                lengthMm(attributes.value(QLatin1String("width")).toString(), QString()),
                                lengthMm(attributes.value(QLatin1String("height")).toString(), QString())};
                papers.insert(attributes.value(QLatin1String("id")).toString(), paper);
            } catch (const Malformed&) {
                // A paper size without a size is of no use; templates that name it are skipped by name.
            }
        }
        reader.skipCurrentElement();
    }
    return papers;
}

// The bytes of `fileName`, or nothing with a warning when it cannot be read or is beyond the bound.
std::optional<QByteArray> fileBytes(const QString& fileName, QStringList& warnings) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warnings.append(QStringLiteral("%1: %2.").arg(fileName, file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMaxTemplateFileBytes + 1);
    if (bytes.size() > kMaxTemplateFileBytes) {
        warnings.append(QStringLiteral("%1: ").arg(fileName) +
                        QCoreApplication::translate("LabelTemplates", "skipped: larger than %1 MiB.")
                            .arg(kMaxTemplateFileBytes / (1024 * 1024)));
        return std::nullopt;
    }
    return bytes;
}

// Compares ignoring case, runs of digits by their value, so that part 5160 comes before 15160 whatever
// collation the locale offers.
int naturalCompare(QStringView a, QStringView b) {
    // A run of digits without its leading zeros, from `at`, which it moves past the run.
    const auto number = [](QStringView text, qsizetype& at) {
        const qsizetype start = at;
        while (at < text.size() && text.at(at).isDigit())
            ++at;
        qsizetype first = start;
        while (first + 1 < at && text.at(first) == u'0')
            ++first;
        return text.mid(first, at - first);
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const QStringView x = number(a, i);
            const QStringView y = number(b, j);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int order = x.compare(y); order != 0)
                return order < 0 ? -1 : 1;
            continue;
        }
        const QChar x = a.at(i).toCaseFolded();
        const QChar y = b.at(j).toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    return int(a.size() - i > 0) - int(b.size() - j > 0);
}

QString key(const QString& brand, const QString& part) {
    return brand.toCaseFolded() + u'\n' + part.toCaseFolded();
}

// Gives each equivalent the sheet of the part it names, through chains of them; one that names no
// template is dropped with a warning, as is a template whose brand and part came earlier.
void resolveEquivalents(LabelTemplateList& list) {
    QHash<QString, std::size_t> byName;
    std::vector<LabelTemplate> unique;
    for (LabelTemplate& entry : list.templates) {
        const QString name = key(entry.sheet.brand, entry.sheet.part);
        if (byName.contains(name)) {
            list.warnings.append(
                QCoreApplication::translate("LabelTemplates",
                                            "template \"%1\" is given more than once: the first one is used.")
                    .arg(printableText(labelTemplateName(entry))));
            continue;
        }
        byName.insert(name, unique.size());
        unique.push_back(std::move(entry));
    }
    std::vector<LabelTemplate> resolved;
    resolved.reserve(unique.size());
    for (const LabelTemplate& entry : unique) {
        const LabelTemplate* base = &entry;
        for (int step = 0; base && !base->equivalentOf.isEmpty() && step <= kMaxEquivalentChain; ++step) {
            const auto found = byName.constFind(key(entry.sheet.brand, base->equivalentOf));
            base = found == byName.cend() ? nullptr : &unique[*found];
        }
        if (!base || !base->equivalentOf.isEmpty()) {
            list.warnings.append(
                QCoreApplication::translate(
                    "LabelTemplates",
                    "template \"%1\" skipped: its equivalent \"%2\" is not among the templates.")
                    .arg(printableText(labelTemplateName(entry)), printableText(entry.equivalentOf)));
            continue;
        }
        LabelTemplate copy = *base;
        copy.sheet.brand = entry.sheet.brand;
        copy.sheet.part = entry.sheet.part;
        copy.equivalentOf = entry.equivalentOf;
        resolved.push_back(std::move(copy));
    }
    std::stable_sort(resolved.begin(), resolved.end(), [](const LabelTemplate& a, const LabelTemplate& b) {
        const int brand = naturalCompare(a.sheet.brand, b.sheet.brand);
        return brand != 0 ? brand < 0 : naturalCompare(a.sheet.part, b.sheet.part) < 0;
    });
    list.templates = std::move(resolved);
}

} // namespace

QStringList labelTemplateFolders() {
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/libglabels/templates")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("libglabels-3.0/templates"),
                                         QStandardPaths::LocateDirectory);
    // A folder named twice in XDG_DATA_DIRS would give each of its templates twice.
    folders.removeDuplicates();
    return folders;
}

LabelTemplateList readLabelTemplateXml(const QByteArray& xml, const QString& fileName,
                                       const QByteArray& paperSizes) {
    LabelTemplateList list;
    const PaperSizes papers = readPaperSizes(paperSizes);
    readTemplateFile(xml, fileName, papers, list);
    return list;
}

LabelTemplateList readLabelTemplates(const QStringList& folders) {
    LabelTemplateList list;
    PaperSizes papers;
    for (const QString& folder : folders) {
        const QString paperFile = QDir(folder).filePath(QStringLiteral("paper-sizes.xml"));
        if (papers.isEmpty() && QFile::exists(paperFile)) {
            if (const std::optional<QByteArray> bytes = fileBytes(paperFile, list.warnings))
                papers = readPaperSizes(*bytes);
        }
    }
    int files = 0;
    for (const QString& folder : folders) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*-templates.xml"), QStringLiteral("*.template")},
                                       QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (++files > kMaxTemplateFiles) {
                list.warnings.append(
                    QCoreApplication::translate(
                        "LabelTemplates",
                        "more than %1 template files: %2 and the files after it are skipped.")
                        .arg(kMaxTemplateFiles)
                        .arg(entry.absoluteFilePath()));
                resolveEquivalents(list);
                return list;
            }
            if (const std::optional<QByteArray> bytes = fileBytes(entry.absoluteFilePath(), list.warnings))
                readTemplateFile(*bytes, entry.absoluteFilePath(), papers, list);
        }
    }
    resolveEquivalents(list);
    return list;
}

const LabelTemplateList& installedLabelTemplates() {
    static const LabelTemplateList list = readLabelTemplates(labelTemplateFolders());
    return list;
}

QString labelTemplateName(const LabelTemplate& entry) {
    return entry.sheet.brand + u' ' + entry.sheet.part;
}

QString labelTemplateSize(const LabelTemplate& entry) {
    const QLocale locale;
    const auto mm = [&locale](double value) { return locale.toString(value, 'g', 4); };
    if (entry.shape == LabelShape::Round ||
        (entry.shape == LabelShape::Cd && entry.sheet.labelWidth == entry.sheet.labelHeight))
        return QCoreApplication::translate("LabelTemplates", "%1 mm round").arg(mm(entry.sheet.labelWidth));
    return QCoreApplication::translate("LabelTemplates", "%1 x %2 mm")
        .arg(mm(entry.sheet.labelWidth), mm(entry.sheet.labelHeight));
}

QString labelShapeName(LabelShape shape) {
    switch (shape) {
    case LabelShape::Rectangle:
        return QCoreApplication::translate("LabelTemplates", "Rectangle");
    case LabelShape::Round:
        return QCoreApplication::translate("LabelTemplates", "Round");
    case LabelShape::Ellipse:
        return QCoreApplication::translate("LabelTemplates", "Oval");
    case LabelShape::Cd:
        return QCoreApplication::translate("LabelTemplates", "CD");
    }
    return {};
}

bool labelTemplateMatches(const LabelTemplate& entry, const QString& filter) {
    const QString text = QStringList{entry.sheet.brand, entry.sheet.part,         entry.description,
                                     entry.paperName,   labelTemplateSize(entry), labelShapeName(entry.shape)}
                             .join(u' ');
    const QStringList words = filter.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

const LabelTemplate* findLabelTemplate(const LabelTemplateList& list, const QString& name) {
    const QString wanted = name.simplified();
    const auto found =
        std::find_if(list.templates.begin(), list.templates.end(), [&](const LabelTemplate& entry) {
            return labelTemplateName(entry).compare(wanted, Qt::CaseInsensitive) == 0;
        });
    return found == list.templates.end() ? nullptr : &*found;
}

} // namespace vantrel
