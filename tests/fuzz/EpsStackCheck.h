#pragma once

// The operand stack's effect of an EPS document, found without a PostScript interpreter: running
// Ghostscript per fuzz input is far too slow. The checker knows the operators our EPS writer emits and a
// few more that font re-encoding uses; procedures the document defines are followed into. A test
// compares its count with Ghostscript's over the corpus, so that the checker itself is trusted.

#include <QByteArray>
#include <QString>

namespace vantrel {

struct EpsStackEffect {
    int depth = 0; // operands left on the stack at the end
    QString error; // what stopped the check (underflow, unknown operator); empty when it ran through
    bool rawHighBytes = false;        // a string literal holds a byte of 0x80 or more unescaped
    bool showsHighBytes = false;      // a string holds such a byte, escaped
    bool namesLatin1Encoding = false; // the document uses ISOLatin1Encoding
};

EpsStackEffect checkEpsStack(const QByteArray& document);

} // namespace vantrel
