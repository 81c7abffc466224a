#include "tests/fuzz/EpsStackCheck.h"

#include <QHash>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

enum class TokenKind { Number, LiteralName, Name, String, ProcStart, ProcEnd };

struct Token {
    TokenKind kind;
    QByteArray text;
};

bool isDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0 || QByteArrayView("()<>[]{}/%").contains(c);
}

// Splits the document into tokens; comments, the DSC header among them, are skipped.
class Tokenizer {
public:
    Tokenizer(const QByteArray& document, EpsStackEffect& effect) : m_in(document), m_effect(effect) {}

    std::vector<Token> tokens() {
        std::vector<Token> result;
        for (skipSpaceAndComments(); m_at < m_in.size(); skipSpaceAndComments())
            result.push_back(next());
        return result;
    }

private:
    void skipSpaceAndComments() {
        while (m_at < m_in.size()) {
            if (m_in[m_at] == '%') {
                while (m_at < m_in.size() && m_in[m_at] != '\n' && m_in[m_at] != '\r')
                    ++m_at;
            } else if (std::isspace(static_cast<unsigned char>(m_in[m_at])) != 0) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    Token next() {
        const char c = m_in[m_at++];
        switch (c) {
        case '(':
            return {TokenKind::String, literalString()};
        case '{':
            return {TokenKind::ProcStart, "{"};
        case '}':
            return {TokenKind::ProcEnd, "}"};
        case '[':
            return {TokenKind::Name, "["};
        case ']':
            return {TokenKind::Name, "]"};
        case '/':
            return {TokenKind::LiteralName, regular()};
        case '<':
        case '>':
            if (m_at < m_in.size() && m_in[m_at] == c) {
                ++m_at;
                return {TokenKind::Name, QByteArray(2, c)};
            }
            if (c == '<')
                return {TokenKind::String, hexString()};
            return {TokenKind::Name, ">"};
        default:
            --m_at;
            const QByteArray text = regular();
            bool isNumber = false;
            text.toDouble(&isNumber);
            return {isNumber ? TokenKind::Number : TokenKind::Name, text};
        }
    }

    QByteArray regular() {
        const qsizetype start = m_at;
        while (m_at < m_in.size() && !isDelimiter(m_in[m_at]))
            ++m_at;
        return m_in.mid(start, m_at - start);
    }

    QByteArray hexString() {
        const qsizetype end = m_in.indexOf('>', m_at);
        const qsizetype stop = end < 0 ? m_in.size() : end + 1;
        const QByteArray text = m_in.mid(m_at, stop - m_at);
        m_at = stop;
        return text;
    }

    // Balanced parentheses and backslash escapes, octal ones included.
    QByteArray literalString() {
        QByteArray text;
        int nesting = 0;
        while (m_at < m_in.size()) {
            char c = m_in[m_at++];
            if (static_cast<unsigned char>(c) >= 0x80)
                m_effect.rawHighBytes = true;
            if (c == ')' && nesting-- == 0)
                break;
            if (c == '(')
                ++nesting;
            if (c == '\\' && m_at < m_in.size())
                c = escaped();
            if (static_cast<unsigned char>(c) >= 0x80)
                m_effect.showsHighBytes = true;
            text.append(c);
        }
        return text;
    }

    char escaped() {
        int value = 0;
        int digits = 0;
        while (digits < 3 && m_at < m_in.size() && m_in[m_at] >= '0' && m_in[m_at] <= '7') {
            value = value * 8 + (m_in[m_at++] - '0');
            ++digits;
        }
        if (digits > 0)
            return char(value & 0xFF);
        const char c = m_in[m_at++];
        switch (c) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        default:
            return c;
        }
    }

    const QByteArray& m_in;
    EpsStackEffect& m_effect;
    qsizetype m_at = 0;
};

enum class Kind { Number, Name, String, Proc, Mark, Dict, Array, Boolean, Other };

using Procedure = std::shared_ptr<const std::vector<Token>>;

struct Value {
    Kind kind = Kind::Other;
    double number = 0;
    QByteArray name;
    Procedure proc;
};

// Operators whose stack effect is fixed: they take `pops` operands and leave `pushes` of kind `result`.
struct FixedOperator {
    int pops;
    int pushes;
    Kind result;
};

const QHash<QByteArray, FixedOperator>& fixedOperators() {
    static const QHash<QByteArray, FixedOperator> operators = {
        {"setlinewidth", {1, 0, Kind::Other}},
        {"moveto", {2, 0, Kind::Other}},
        {"lineto", {2, 0, Kind::Other}},
        {"rmoveto", {2, 0, Kind::Other}},
        {"rlineto", {2, 0, Kind::Other}},
        {"arc", {5, 0, Kind::Other}},
        {"arcn", {5, 0, Kind::Other}},
        {"stroke", {0, 0, Kind::Other}},
        {"fill", {0, 0, Kind::Other}},
        {"eofill", {0, 0, Kind::Other}},
        {"newpath", {0, 0, Kind::Other}},
        {"closepath", {0, 0, Kind::Other}},
        {"setrgbcolor", {3, 0, Kind::Other}},
        {"setgray", {1, 0, Kind::Other}},
        {"translate", {2, 0, Kind::Other}},
        {"rotate", {1, 0, Kind::Other}},
        {"scale", {2, 0, Kind::Other}},
        {"show", {1, 0, Kind::Other}},
        {"stringwidth", {1, 2, Kind::Number}},
        {"currentpoint", {0, 2, Kind::Number}},
        {"pop", {1, 0, Kind::Other}},
        {"add", {2, 1, Kind::Number}},
        {"sub", {2, 1, Kind::Number}},
        {"mul", {2, 1, Kind::Number}},
        {"div", {2, 1, Kind::Number}},
        {"neg", {1, 1, Kind::Number}},
        {"matrix", {0, 1, Kind::Array}},
        {"currentmatrix", {1, 1, Kind::Array}},
        {"setmatrix", {1, 0, Kind::Other}},
        {"findfont", {1, 1, Kind::Dict}},
        {"scalefont", {2, 1, Kind::Dict}},
        {"makefont", {2, 1, Kind::Dict}},
        {"setfont", {1, 0, Kind::Other}},
        {"selectfont", {2, 0, Kind::Other}},
        {"definefont", {2, 1, Kind::Dict}},
        {"dict", {1, 1, Kind::Dict}},
        {"currentdict", {0, 1, Kind::Dict}},
        {"begin", {1, 0, Kind::Other}},
        {"end", {0, 0, Kind::Other}},
        {"length", {1, 1, Kind::Number}},
        {"get", {2, 1, Kind::Other}},
        {"put", {3, 0, Kind::Other}},
        {"known", {2, 1, Kind::Boolean}},
        {"load", {1, 1, Kind::Other}},
        {"readonly", {1, 1, Kind::Other}},
        {"cvx", {1, 1, Kind::Other}},
        {"ne", {2, 1, Kind::Boolean}},
        {"eq", {2, 1, Kind::Boolean}},
        {"not", {1, 1, Kind::Boolean}},
        {"true", {0, 1, Kind::Boolean}},
        {"false", {0, 1, Kind::Boolean}},
        {"ISOLatin1Encoding", {0, 1, Kind::Array}},
        {"StandardEncoding", {0, 1, Kind::Array}},
        {"gsave", {0, 0, Kind::Other}},
        {"grestore", {0, 0, Kind::Other}},
        {"save", {0, 1, Kind::Other}},
        {"restore", {1, 0, Kind::Other}},
        {"showpage", {0, 0, Kind::Other}},
    };
    return operators;
}

struct Stop {
    QString reason;
};

constexpr int kMaxCallDepth = 64;

class Interpreter {
public:
    explicit Interpreter(EpsStackEffect& effect) : m_effect(effect) {}

    void run(const std::vector<Token>& tokens) {
        try {
            execute(tokens);
        } catch (const Stop& stop) {
            m_effect.error = stop.reason;
        }
        m_effect.depth = int(m_stack.size());
    }

private:
    void execute(const std::vector<Token>& tokens) {
        if (++m_callDepth > kMaxCallDepth)
            throw Stop{QStringLiteral("procedures nest too deep")};
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            switch (token.kind) {
            case TokenKind::Number:
                m_stack.push_back({Kind::Number, token.text.toDouble(), {}, {}});
                break;
            case TokenKind::LiteralName:
                m_stack.push_back({Kind::Name, 0, token.text, {}});
                break;
            case TokenKind::String:
                m_stack.push_back({Kind::String, 0, {}, {}});
                break;
            case TokenKind::ProcStart:
                m_stack.push_back({Kind::Proc, 0, {}, procedureAt(tokens, i)});
                break;
            case TokenKind::ProcEnd:
                throw Stop{QStringLiteral("unmatched }")};
            case TokenKind::Name:
                executeName(token.text);
                break;
            }
        }
        --m_callDepth;
    }

    // The body from the "{" at `i` to its "}"; `i` is left on the "}".
    static Procedure procedureAt(const std::vector<Token>& tokens, std::size_t& i) {
        auto body = std::make_shared<std::vector<Token>>();
        for (int nesting = 0; ++i < tokens.size();) {
            if (tokens[i].kind == TokenKind::ProcEnd && nesting-- == 0)
                return body;
            if (tokens[i].kind == TokenKind::ProcStart)
                ++nesting;
            body->push_back(tokens[i]);
        }
        throw Stop{QStringLiteral("unmatched {")};
    }

    void executeName(const QByteArray& name) {
        if (name == "ISOLatin1Encoding")
            m_effect.namesLatin1Encoding = true;
        if (const auto defined = m_definitions.constFind(name); defined != m_definitions.constEnd()) {
            if (defined->kind == Kind::Proc)
                execute(*Procedure(defined->proc));
            else
                m_stack.push_back(*defined);
            return;
        }
        if (const auto fixed = fixedOperators().constFind(name); fixed != fixedOperators().constEnd()) {
            need(fixed->pops, name);
            m_stack.resize(m_stack.size() - std::size_t(fixed->pops));
            m_stack.insert(m_stack.end(), std::size_t(fixed->pushes), Value{fixed->result, 0, {}, {}});
            return;
        }
        executeStackOperator(name);
    }

    void executeStackOperator(const QByteArray& name) {
        if (name == "dup") {
            need(1, name);
            m_stack.push_back(m_stack.back());
        } else if (name == "exch") {
            need(2, name);
            std::swap(m_stack[m_stack.size() - 1], m_stack[m_stack.size() - 2]);
        } else if (name == "copy") {
            copy();
        } else if (name == "index") {
            const int n = count(name);
            need(n + 1, name);
            m_stack.push_back(m_stack[m_stack.size() - 1 - std::size_t(n)]);
        } else if (name == "roll") {
            roll();
        } else if (name == "def") {
            const Value value = pop(name);
            const Value key = pop(name);
            if (key.kind == Kind::Name)
                m_definitions.insert(key.name, value);
        } else if (name == "bind" || name == "exec") {
            const Value proc = pop(name);
            if (name == "bind")
                m_stack.push_back(proc);
            else if (proc.kind == Kind::Proc)
                execute(*proc.proc);
        } else if (name == "if" || name == "ifelse" || name == "forall") {
            executeControl(name);
        } else if (name == "[" || name == "<<" || name == "mark") {
            m_stack.push_back({Kind::Mark, 0, {}, {}});
        } else if (name == "]" || name == ">>") {
            popToMark(name);
            m_stack.push_back({name == "]" ? Kind::Array : Kind::Dict, 0, {}, {}});
        } else if (name == "count") {
            m_stack.push_back({Kind::Number, double(m_stack.size()), {}, {}});
        } else {
            throw Stop{QStringLiteral("unknown operator %1").arg(QString::fromLatin1(name))};
        }
    }

    // The condition's value is not followed, so every branch must leave the same depth for the count
    // to be known.
    void executeControl(const QByteArray& name) {
        if (name == "ifelse") {
            const Value otherwise = popProc(name);
            const Value then = popProc(name);
            pop(name);
            const std::vector<Value> before = m_stack;
            execute(*otherwise.proc);
            const std::size_t otherwiseDepth = m_stack.size();
            m_stack = before;
            execute(*then.proc);
            if (m_stack.size() != otherwiseDepth)
                throw Stop{QStringLiteral("ifelse branches leave different depths")};
            return;
        }
        const Value body = popProc(name);
        const Value subject = pop(name);
        const std::size_t before = m_stack.size();
        if (name == "forall")
            m_stack.insert(m_stack.end(), subject.kind == Kind::Dict ? 2 : 1, Value{});
        execute(*body.proc);
        if (m_stack.size() != before)
            throw Stop{QStringLiteral("%1 body changes the depth").arg(QString::fromLatin1(name))};
    }

    void copy() {
        need(1, "copy");
        if (m_stack.back().kind != Kind::Number) { // composite copy: source and target, the target left
            need(2, "copy");
            m_stack.erase(m_stack.end() - 2);
            return;
        }
        const int n = count("copy");
        need(n, "copy");
        const std::vector<Value> top(m_stack.end() - n, m_stack.end());
        m_stack.insert(m_stack.end(), top.begin(), top.end());
    }

    void roll() {
        const int j = count("roll");
        const int n = count("roll");
        need(n, "roll");
        if (n == 0)
            return;
        const auto first = m_stack.end() - n;
        const int shift = ((j % n) + n) % n;
        std::rotate(first, m_stack.end() - shift, m_stack.end());
    }

    void popToMark(const QByteArray& name) {
        while (!m_stack.empty() && m_stack.back().kind != Kind::Mark)
            m_stack.pop_back();
        if (m_stack.empty())
            throw Stop{QStringLiteral("unmatchedmark in %1").arg(QString::fromLatin1(name))};
        m_stack.pop_back();
    }

    // A literal count, as index, copy and roll take; a computed one cannot be followed.
    int count(const QByteArray& name) {
        const Value value = pop(name);
        if (value.kind != Kind::Number || value.number < 0 || value.number != double(int(value.number)))
            throw Stop{QStringLiteral("%1 needs a literal count").arg(QString::fromLatin1(name))};
        return int(value.number);
    }

    Value popProc(const QByteArray& name) {
        Value value = pop(name);
        if (value.kind != Kind::Proc)
            throw Stop{QStringLiteral("%1 needs a procedure").arg(QString::fromLatin1(name))};
        return value;
    }

    Value pop(const QByteArray& name) {
        need(1, name);
        Value value = m_stack.back();
        m_stack.pop_back();
        return value;
    }

    void need(int operands, const QByteArray& name) const {
        if (m_stack.size() < std::size_t(operands))
            throw Stop{QStringLiteral("stackunderflow in %1").arg(QString::fromLatin1(name))};
    }

    EpsStackEffect& m_effect;
    std::vector<Value> m_stack;
    QHash<QByteArray, Value> m_definitions;
    int m_callDepth = 0;
};

} // namespace

EpsStackEffect checkEpsStack(const QByteArray& document) {
    EpsStackEffect effect;
    const std::vector<Token> tokens = Tokenizer(document, effect).tokens();
    Interpreter(effect).run(tokens);
    return effect;
}

} // namespace vantrel
