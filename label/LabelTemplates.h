#pragma once

// The label sheets people buy, read at run time from gLabels' template database: the XML files Debian's
// glabels-data installs under share/libglabels-3.0/templates and those users keep in
// ~/.config/libglabels/templates. Lengths in the files are pt (the default), in, mm, cm or pc; every sheet
// here is in mm. A template with a value that is no length, or beyond what a sheet holds (a side past
// kMaxSheetSideMm, a grid past kMaxSheetLabelsAcross, more than kMaxSheetGrids layouts), is skipped with a
// one-line warning; the rest of its file is read on. A template is kept as its file has it otherwise: a
// few of the installed ones place labels past their page or over each other, which labelSheetProblem
// names when one is chosen.

#include "export/LabelSheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace vantrel {

enum class LabelShape { Rectangle, Round, Ellipse, Cd };

struct LabelTemplate {
    LabelSheet sheet; // with its brand and part
    QString description;
    QString paperName; // the paper size's name ("A4", "US Letter"); empty for a size of its own
    LabelShape shape = LabelShape::Rectangle;
    double holeDiameter = 0; // mm: a CD label's hole
    QString equivalentOf;    // the part of the same brand whose sheet this one is; empty for its own
    QStringList categories;  // gLabels' Meta categories ("label", "round-label", ...)
};

struct LabelTemplateList {
    std::vector<LabelTemplate> templates; // by brand, then part, numbers in order
    QStringList warnings;                 // one line each: the file, the line and what was skipped
};

// Bounds on what the files may hold; beyond them a file or a template is skipped with a warning.
inline constexpr qint64 kMaxTemplateFileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxTemplateFiles = 1000;
inline constexpr int kMaxLabelTemplates = 100000;
inline constexpr int kMaxTemplateWarnings = 100; // per file; the rest are counted in one more line

// The template folders in the order they are read: the user's first, so that a template of their own
// overrides an installed one of the same brand and part, then every installed one (XDG data folders).
QStringList labelTemplateFolders();

// Reads the "*-templates.xml" and "*.template" files of `folders`, with the paper sizes of the first
// folder that has a paper-sizes.xml; resolves equivalent parts into entries of their own. Never throws.
LabelTemplateList readLabelTemplates(const QStringList& folders);

// Reads one template file's bytes, named `fileName` in the warnings, over the paper sizes that
// `paperSizes` (a paper-sizes.xml) names. Equivalents stay unresolved (equivalentOf set, no sheet).
LabelTemplateList readLabelTemplateXml(const QByteArray& xml, const QString& fileName,
                                       const QByteArray& paperSizes);

// The templates of labelTemplateFolders(), read once per process.
const LabelTemplateList& installedLabelTemplates();

// "Avery L7160": the brand and part as people name the sheet.
QString labelTemplateName(const LabelTemplate& entry);
// "63.5 x 38.1 mm" in the user's locale.
QString labelTemplateSize(const LabelTemplate& entry);
QString labelShapeName(LabelShape shape);

// Whether every word of `filter` occurs, ignoring case, in the template's brand, part, description, paper,
// size or shape; an empty filter takes every template.
bool labelTemplateMatches(const LabelTemplate& entry, const QString& filter);

// The template named "Brand Part" (labelTemplateName, ignoring case); nullptr when there is none.
const LabelTemplate* findLabelTemplate(const LabelTemplateList& list, const QString& name);

} // namespace vantrel
