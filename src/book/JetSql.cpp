/*
 * Turns a criteria text or record source into an SQLite condition with `?` parameters. The Parser
 * constructor splits the whole text into tokens; then criteria() or source() walks them by
 * recursive descent, one method per precedence level, appending SQL to a shared JetCondition on
 * the way. Literals go to the parameter list, while field names, operators and keywords in the SQL
 * come from fixed sets. So `ID = 42 OR body LIKE '*x*'` becomes `"ID" = ? OR "body" LIKE ?` with
 * the parameters 42 and `*x*`. Text that does not fit the grammar ends in a BookError.
 */
#include "book/JetSql.h"

#include "book/BookError.h"
#include "book/JetLike.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The canonical spellings: jetFieldName() returns one of these, and operand() writes it into the
// SQL as a quoted column name.
const QStringList& fieldNames() {
    static const QStringList names = {QStringLiteral("ID"), QStringLiteral("body"),
                                      QStringLiteral("note"), QStringLiteral("page"),
                                      QStringLiteral("roman")};
    return names;
}

enum class Tok { End, Word, String, Number, Op, LParen, RParen, Star, Semicolon };

// A Number leaves `text` empty and carries its value in `number`; `position` is an index into the
// source text, from which fail() quotes what it found.
struct Token {
    Tok kind = Tok::End;
    QString text; // a word or operator as written; a string's value with quotes undone
    QVariant number;
    int position = 0;
};

// Good for one parse: the token position is not rewound, and m_out points at a local of the
// running criteria() or source() call.
class Parser {
public:
    // Tokenizing runs first, so an unclosed literal or a stray character anywhere is reported
    // before any grammar error.
    Parser(const QString& text, const char* what) : m_text(text), m_what(QLatin1String(what)) {
        tokenize();
    }

    JetCondition criteria() {
        JetCondition out;
        m_out = &out;
        orExpression();
        // Without this check, trailing text such as the `)` in `page = 1)` would be dropped
        // silently.
        expect(Tok::End, QStringLiteral("the end of the criteria"));
        return out;
    }

    JetCondition source() {
        JetCondition out;
        m_out = &out;
        keyword("SELECT");
        if (peek().kind != Tok::Star)
            fail(QStringLiteral("* after SELECT"));
        next();
        keyword("FROM");
        if (!isWord(peek(), "tblMain"))
            fail(QStringLiteral("tblMain after FROM"));
        next();
        // Without a WHERE nothing is appended, and the empty condition stands for every row.
        if (isWord(peek(), "WHERE")) {
            next();
            orExpression();
        }
        if (peek().kind == Tok::Semicolon)
            next();
        expect(Tok::End, QStringLiteral("the end of the statement"));
        return out;
    }

private:
    [[noreturn]] void fail(const QString& expected) const {
        const Token& t = peek();
        const QString found = t.kind == Tok::End
                                  ? QCoreApplication::translate("JetSql", "the end of the text")
                                  : QStringLiteral("\"%1\"").arg(m_text.mid(t.position, 20));
        throw BookError(QCoreApplication::translate(
                            "JetSql", "Syntax error in %1 \"%2\": expected %3, found %4.")
                            .arg(m_what, m_text, expected, found));
    }

    // For errors found while tokenizing, when the token list that fail() reads is still
    // incomplete.
    BookError syntaxError(const QString& detail) const {
        return BookError(QCoreApplication::translate("JetSql", "Syntax error in %1 \"%2\": %3")
                             .arg(m_what, m_text, detail));
    }

    static bool isWord(const Token& t, const char* word) {
        return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // Looking past the end gives the End token again, so lookahead such as peek(1) needs no bounds
    // check.
    const Token& peek(int ahead = 0) const {
        return m_tokens[std::min(m_pos + size_t(ahead), m_tokens.size() - 1)];
    }
    const Token& next() { return m_tokens[std::min(m_pos++, m_tokens.size() - 1)]; }

    void keyword(const char* word) {
        if (!isWord(peek(), word))
            fail(QString::fromLatin1(word));
        next();
    }

    void expect(Tok kind, const QString& what) {
        if (peek().kind != kind)
            fail(what);
        next();
    }

    void append(const QString& sql) { m_out->sql += sql; }

    // Counts one level of nesting for the lifetime of a descent.
    class NestingLevel {
    public:
        // Parentheses and NOT both count, so `NOT (NOT (page = 1))` reaches depth 4, while `(page
        // = 1) OR (page = 2)` reaches only 1 because the first level is released before the second
        // begins.
        explicit NestingLevel(Parser& parser) : m_parser(parser) {
            if (++m_parser.m_depth > JetMaxNesting)
                throw m_parser.tooDeep();
        }
        ~NestingLevel() { --m_parser.m_depth; }
        // A copy would lower the depth a second time when destroyed.
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        Parser& m_parser;
    };

    BookError tooDeep() const {
        const int shown = 40; // the text may be thousands of parentheses long
        const QString start =
            m_text.size() > shown ? m_text.left(shown) + QStringLiteral("...") : m_text;
        return BookError(
            QCoreApplication::translate("JetSql", "Syntax error in %1 \"%2\": parentheses and NOT "
                                                  "are nested more than %3 deep.")
                .arg(m_what, start)
                .arg(JetMaxNesting));
    }

    void orExpression() {
        andExpression();
        // A loop rather than recursion, so a long chain of ORs adds no nesting depth.
        while (isWord(peek(), "OR")) {
            next();
            append(QStringLiteral(" OR "));
            andExpression();
        }
    }

    // SQLite also binds AND before OR, so the output keeps the grouping parsed here without added
    // parentheses.
    void andExpression() {
        notExpression();
        while (isWord(peek(), "AND")) {
            next();
            append(QStringLiteral(" AND "));
            notExpression();
        }
    }

    void notExpression() {
        if (isWord(peek(), "NOT")) {
            const NestingLevel level(*this);
            next();
            append(QStringLiteral("NOT "));
            // Recursing here accepts repeated NOTs. In SQLite, NOT binds looser than a comparison,
            // so `NOT page = 1` negates the whole comparison, as it does here.
            notExpression();
            return;
        }
        comparison();
    }

    // A parenthesised condition, or operand operator operand.
    void comparison() {
        if (peek().kind == Tok::LParen) {
            const NestingLevel level(*this);
            next();
            append(QStringLiteral("("));
            orExpression();
            expect(Tok::RParen, QStringLiteral("\")\""));
            append(QStringLiteral(")"));
            return;
        }
        // References to tokens stay valid while parsing, because the token list no longer changes
        // once the constructor is done.
        const Token& left = peek();
        operand();
        const Token& op = peek();
        if (op.kind == Tok::Op) {
            next();
            append(QLatin1Char(' ') + op.text + QLatin1Char(' '));
            const Token& right = peek();
            operand();
            // An explicit COLLATE after the right operand governs the whole comparison in SQLite:
            // `roman = 'Title'` becomes `"roman" = ? COLLATE JetNoCase`.
            if (!isNumberOnNumericField(left, right))
                append(QStringLiteral(" COLLATE ") + QLatin1String(JetCollation));
            return;
        }
        bool negated = false;
        // NOT is taken only when LIKE follows; `page NOT 3` leaves it unread, so the error below
        // points at the NOT.
        if (isWord(op, "NOT") && isWord(peek(1), "LIKE")) {
            next();
            negated = true;
        }
        if (isWord(peek(), "LIKE")) {
            next();
            append(negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE "));
            operand();
            return;
        }
        fail(QStringLiteral("a comparison operator"));
    }

    // `ID = 42`, `page > 3`: a number against a number field is compared as numbers (no
    // collation applies to them), and without a collation SQLite can use the index on ID.
    static bool isNumberOnNumericField(const Token& a, const Token& b) {
        auto numericField = [](const Token& t) {
            const QString field = t.kind == Tok::Word ? jetFieldName(t.text) : QString();
            return field == QLatin1String("ID") || field == QLatin1String("page");
        };
        // The number may stand on either side, as in `42 = ID`. A quoted `'42'` is a String token
        // and does not qualify, nor does a number against a text field.
        return (a.kind == Tok::Number && numericField(b)) ||
               (b.kind == Tok::Number && numericField(a));
    }

    void operand() {
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Word: {
            const QString field = jetFieldName(t.text);
            if (field.isEmpty()) {
                // A word in front of an operator was evidently meant as a field, so `pages = 3`
                // names the unknown field, while `page = foo` gets the general syntax error.
                if (peek(1).kind == Tok::Op || isWord(peek(1), "LIKE") || isWord(peek(1), "NOT"))
                    throw BookError(QStringLiteral("Unknown field \"%1\" in %2 \"%3\".")
                                        .arg(t.text, m_what, m_text));
                fail(QStringLiteral("a field name or a value"));
            }
            next();
            // The canonical name is written, not the word as typed: `BODY` becomes `"body"`.
            append(QLatin1Char('"') + field + QLatin1Char('"'));
            return;
        }
        case Tok::String:
            next();
            append(QStringLiteral("?"));
            // Pushed together with its `?`, which keeps the parameters in placeholder order.
            m_out->params.push_back(QVariant(t.text));
            return;
        case Tok::Number:
            next();
            append(QStringLiteral("?"));
            m_out->params.push_back(t.number);
            return;
        default:
            fail(QStringLiteral("a field name or a value"));
        }
    }

    void tokenize() {
        const int n = int(m_text.size());
        int i = 0;
        while (i < n) {
            const QChar c = m_text[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.position = i;
            // Both quote styles make a text value, so a double-quoted word is never a field name.
            // Only the opening quote character needs doubling inside: `'it''s'` gives `it's`, and
            // `"it's"` gives the same.
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // A literal; its quote character is doubled inside it.
                QString value;
                int j = i + 1;
                bool closed = false;
                while (j < n) {
                    if (m_text[j] == c) {
                        if (j + 1 < n && m_text[j + 1] == c) {
                            value += c;
                            j += 2;
                            continue;
                        }
                        closed = true;
                        ++j;
                        break;
                    }
                    value += m_text[j++];
                }
                if (!closed)
                    throw syntaxError(QStringLiteral("a text literal is not closed."));
                t.kind = Tok::String;
                t.text = value;
                i = j;
            } else if (c.isDigit() ||
                       (c == QLatin1Char('.') && i + 1 < n && m_text[i + 1].isDigit()) ||
                       (c == QLatin1Char('-') && i + 1 < n &&
                        (m_text[i + 1].isDigit() || m_text[i + 1] == QLatin1Char('.')) &&
                        expectsOperand())) {
                int j = i + 1;
                while (j < n && (m_text[j].isDigit() || m_text[j] == QLatin1Char('.')))
                    ++j;
                const QString digits = m_text.mid(i, j - i);
                bool ok = false;
                // Whole numbers stay 64-bit integers, so a large ID keeps all its digits. One too
                // large for that fails here and falls through to the double conversion, as does
                // anything with a dot.
                if (!digits.contains(QLatin1Char('.'))) {
                    const qlonglong v = digits.toLongLong(&ok);
                    if (ok)
                        t.number = QVariant(v);
                }
                if (!ok) {
                    const double v = digits.toDouble(&ok);
                    if (!ok)
                        throw syntaxError(QStringLiteral("\"%1\" is not a number.").arg(digits));
                    t.number = QVariant(v);
                }
                // Refuses `12abc` instead of reading the number 12 followed by the word `abc`; the
                // message shows `12a`.
                if (j < n && (m_text[j].isLetter() || m_text[j] == QLatin1Char('_')))
                    throw syntaxError(
                        QStringLiteral("\"%1\" is not a number.").arg(m_text.mid(i, j - i + 1)));
                t.kind = Tok::Number;
                i = j;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i + 1;
                while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == QLatin1Char('_')))
                    ++j;
                t.kind = Tok::Word;
                t.text = m_text.mid(i, j - i);
                i = j;
            } else if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*') ||
                       c == QLatin1Char(';')) {
                t.kind = c == QLatin1Char('(')   ? Tok::LParen
                         : c == QLatin1Char(')') ? Tok::RParen
                         : c == QLatin1Char('*') ? Tok::Star
                                                 : Tok::Semicolon;
                t.text = c;
                ++i;
            } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
                QString op = c;
                // The two-character operators are `<=`, `>=` and `<>`. Nothing joins onto a
                // leading `=`, so `=<` becomes two operators and fails where an operand is due.
                if (i + 1 < n && c != QLatin1Char('=') &&
                    (m_text[i + 1] == QLatin1Char('=') ||
                     (c == QLatin1Char('<') && m_text[i + 1] == QLatin1Char('>'))))
                    op += m_text[i + 1];
                t.kind = Tok::Op;
                t.text = op;
                i += int(op.size());
            } else {
                throw syntaxError(QStringLiteral("unexpected character \"%1\".").arg(c));
            }
            m_tokens.push_back(t);
        }
        // The closing End token keeps the list from being empty, which peek() and next() rely on
        // when they clamp to the last entry.
        Token end;
        end.position = n;
        m_tokens.push_back(end);
    }

    // A minus starts a number only where an operand is due (after an operator or at the start).
    bool expectsOperand() const {
        // The token being read is not in the list yet, so back() is the one before it. In `page =
        // -3` that is an operator and the minus joins the number; in `page -3` it is a field name
        // and the minus is an unexpected character.
        if (m_tokens.empty())
            return true;
        const Token& last = m_tokens.back();
        return last.kind == Tok::Op || last.kind == Tok::LParen ||
               (last.kind == Tok::Word && (isWord(last, "LIKE") || isWord(last, "AND") ||
                                           isWord(last, "OR") || isWord(last, "NOT")));
    }

    // A reference, not a copy: the string must outlive the Parser.
    const QString& m_text;
    const QLatin1String m_what; // "criteria" or "query"
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_depth = 0; // levels of parentheses and NOT being parsed
    JetCondition* m_out = nullptr;
};

} // namespace

QString jetFieldName(const QString& name) {
    for (const QString& field : fieldNames())
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    return QString();
}

JetCondition parseJetCriteria(const QString& criteria) {
    // Blank text would fail in the parser anyway; this gives a plainer message, and blank criteria
    // never mean every row.
    if (criteria.trimmed().isEmpty())
        throw BookError(QCoreApplication::translate("JetSql", "The criteria text is empty."));
    return Parser(criteria, "criteria").criteria();
}

JetCondition parseJetSource(const QString& source) {
    // The trimmed copy must be a named local, since the Parser keeps a reference to it.
    const QString text = source.trimmed();
    if (text.compare(QLatin1String("tblMain"), Qt::CaseInsensitive) == 0)
        return JetCondition();
    return Parser(text, "query").source();
}
