/*
 * Turns script lines with nested repeat blocks into a flat list in two passes. unfoldRepeats first
 * builds a tree of Block nodes, using a stack of the repeats still open, so a malformed header or
 * an unbalanced 'end' is found before anything is unfolded. Unfolder then walks the tree depth
 * first and keeps each loop variable on one shared list while it goes through that loop's body.
 * Lines met while the list holds a variable go through substitute, which hands each braced part to
 * a fresh Expression. A failure travels up as a reason and ends in the ScriptError, with the
 * number of the script line it came from.
 */
#include "engine/input/script_repeat.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

namespace sf {
namespace {

using Vars = std::vector<std::pair<std::string, long>>;

// A value that reads as a screen point or a file number; anything larger is a typo in the script.
constexpr long kMaxValue = 1000000000L;

// Integer expressions over the loop variables: + - * / %, unary minus and brackets.
class Expression {
public:
    Expression(std::string_view text, const Vars& vars) : m_text(text), m_vars(vars) {}

    // Meant for one call per object, since m_pos is not rewound; why is written only on failure.
    // Precedence comes from the call chain sum, product, factor: for 1+2*3 the first product
    // yields 1, the second reads 2*3 as 6, and sum returns 7.
    std::optional<long> evaluate(std::string& why) {
        std::optional<long> value = sum();
        skipBlanks();
        // Leftover input is an error: in 2x the factor stops after the 2, and x is reported as
        // unexpected.
        if (value && m_pos != m_text.size()) {
            m_why = "unexpected '" + std::string(m_text.substr(m_pos, 1)) + "'";
            value.reset();
        }
        // Loop variables enter the expression without a range check, so a bare {n} can still be
        // too large here: counting from 1000000000, the second pass gives 1000000001.
        if (value && (*value > kMaxValue || *value < -kMaxValue)) {
            m_why = "value out of range";
            value.reset();
        }
        if (!value) why = m_why.empty() ? "not an expression" : m_why;
        return value;
    }

private:
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }
    bool take(char c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool fits(long value) {
        if (value <= kMaxValue && value >= -kMaxValue) return true;
        m_why = "value out of range";
        return false;
    }

    // The loop groups from the left: 9-3-2 is (9-3)-2 = 4. When neither sign follows, no operator
    // is consumed and the caller decides what the next character means, such as a closing bracket.
    std::optional<long> sum() {
        std::optional<long> left = product();
        while (left) {
            if (take('+')) {
                const auto right = product();
                if (!right || !fits(*left + *right)) return std::nullopt;
                left = *left + *right;
            } else if (take('-')) {
                const auto right = product();
                if (!right || !fits(*left - *right)) return std::nullopt;
                left = *left - *right;
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<long> product() {
        std::optional<long> left = factor();
        while (left) {
            char op = 0;
            if (take('*')) {
                op = '*';
            } else if (take('/')) {
                op = '/';
            } else if (take('%')) {
                op = '%';
            } else {
                break;
            }
            const auto right = factor();
            if (!right) return std::nullopt;
            if (op == '*') {
                // Both sides are within kMaxValue, so the product fits a long before the check.
                if (!fits(*left * *right)) return std::nullopt;
                left = *left * *right;
            } else if (*right == 0) {
                m_why = "division by zero";
                return std::nullopt;
            } else {
                // Division truncates toward zero: -7/2 gives -3 and -7%2 gives -1. No range check
                // is needed, as neither result is larger in magnitude than the left side.
                left = op == '/' ? *left / *right : *left % *right;
            }
        }
        return left;
    }

    std::optional<long> factor() {
        // The minus applies to the next factor alone and may follow another operator, so 2--3 is
        // 5. The allowed range is symmetric, so negating keeps a value inside it.
        if (take('-')) {
            const auto inner = factor();
            if (!inner) return std::nullopt;
            return -*inner;
        }
        if (take('(')) {
            const auto inner = sum();
            if (!inner) return std::nullopt;
            if (!take(')')) {
                m_why = "missing ')'";
                return std::nullopt;
            }
            return inner;
        }
        skipBlanks();
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
            long value = 0;
            const auto [ptr, ec] = std::from_chars(m_text.data() + start, m_text.data() + m_pos, value);
            if (ec != std::errc() || !fits(value)) {
                m_why = "value out of range";
                return std::nullopt;
            }
            (void)ptr;
            return value;
        }
        while (m_pos < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_')) {
            ++m_pos;
        }
        const std::string_view name = m_text.substr(start, m_pos - start);
        // m_why stays empty here, so evaluate falls back to "not an expression", as for {} or
        // {3+}.
        if (name.empty()) return std::nullopt;
        for (const auto& [var, value] : m_vars) {
            if (var == name) return value;
        }
        m_why = "no loop variable '" + std::string(name) + "'";
        return std::nullopt;
    }

    std::string_view m_text;
    const Vars& m_vars;
    std::size_t m_pos = 0;
    std::string m_why;
};

// Replaces every {EXPR} or {EXPR:0W} of the line by its value.
std::optional<std::string> substitute(const std::string& text, const Vars& vars, std::string& why) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find_first_of("{}", pos);
        if (open == std::string::npos) {
            out.append(text, pos);
            break;
        }
        if (text[open] == '}') {
            why = "'}' without '{'";
            return std::nullopt;
        }
        const std::size_t close = text.find('}', open);
        // Braces do not nest: a second '{' before the '}' counts as an unclosed first one. With no
        // further '{', find returns npos, which is never below close.
        if (close == std::string::npos || text.find('{', open + 1) < close) {
            why = "'{' without '}'";
            return std::nullopt;
        }
        out.append(text, pos, open - pos);
        std::string_view inside(text.data() + open + 1, close - open - 1);
        int width = 0;
        if (const std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            const std::string_view format = inside.substr(colon + 1);
            if (format.size() != 2 || format[0] != '0' || format[1] < '1' || format[1] > '9') {
                why = "a width is written ':0' and one digit, like {n:02}";
                return std::nullopt;
            }
            width = format[1] - '0';
            inside = inside.substr(0, colon);
        }
        const std::optional<long> value = Expression(inside, vars).evaluate(why);
        if (!value) {
            why = "{" + std::string(inside) + "}: " + why;
            return std::nullopt;
        }
        // The sign stays outside the padding, so the width counts digits only: -3 with :02 becomes
        // -03. A number longer than the width is kept whole.
        std::string digits = std::to_string(*value < 0 ? -*value : *value);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        if (*value < 0) out += '-';
        out += digits;
        pos = close + 1;
    }
    return out;
}

// A node of the tree: a negative count marks a plain line, zero or more a repeat whose body holds
// its lines and inner repeats. Holding blocks by unique_ptr keeps each at one address while the
// vectors grow, which the stack of open repeats relies on.
struct Block {
    int line = 0;
    std::string text;  // a plain line (when count < 0)
    long count = -1;   // a repeat: how many times, its variable and first value
    std::string var;
    long from = 0;
    std::vector<std::unique_ptr<Block>> body;
};

// Splits on whitespace. A blank line gives an empty list, so callers must test for that before
// reading the first word.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// The first character must be a letter because Expression::factor reads anything that starts with
// a digit as a number: n2 passes, 2n does not.
bool isName(const std::string& word) {
    if (word.empty() || !std::islower(static_cast<unsigned char>(word[0]))) return false;
    for (char c : word) {
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// from_chars accepts no leading '+', so it is skipped first. The whole word must be used up: 3x
// stops at the x and gives nothing.
std::optional<long> wholeNumber(const std::string& word) {
    long value = 0;
    const char* begin = word.data();
    const char* end = begin + word.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || value > kMaxValue || value < -kMaxValue) return std::nullopt;
    return value;
}

// "repeat N", "repeat N as VAR" or "repeat N as VAR from A"; the reason when it is none of them.
std::optional<std::string> readHeader(const std::vector<std::string>& w, Block& block) {
    // The three forms have 2, 4 or 6 words. A header cut short after 'as' or 'from' has 3 or 5 and
    // is refused here, which keeps the indexes below in range.
    if (w.size() != 2 && w.size() != 4 && w.size() != 6) return "expected 'repeat N [as VAR [from A]]'";
    const auto count = wholeNumber(w[1]);
    if (!count || *count < 0) return "'repeat' needs a whole number >= 0, got '" + w[1] + "'";
    block.count = *count;
    if (w.size() >= 4) {
        if (w[2] != "as") return "expected 'repeat N as VAR', got '" + w[2] + "'";
        if (!isName(w[3])) return "a loop variable is a lower-case name, got '" + w[3] + "'";
        block.var = w[3];
    }
    if (w.size() == 6) {
        if (w[4] != "from") return "expected 'repeat N as VAR from A', got '" + w[4] + "'";
        const auto from = wholeNumber(w[5]);
        if (!from) return "'from' needs a whole number, got '" + w[5] + "'";
        block.from = *from;
    }
    return std::nullopt;
}

class Unfolder {
public:
    Unfolder(const std::string& file, ScriptError& error) : m_file(file), m_error(error) {}

    // Appends to out and calls itself once per pass of a repeat. A repeat with count 0 adds
    // nothing, and the expressions in its body are not evaluated.
    bool unfold(const std::vector<std::unique_ptr<Block>>& blocks, std::vector<ScriptLine>& out) {
        for (const auto& block : blocks) {
            if (block->count < 0) {
                // What counts is whether a variable is in scope, not whether the line is in a
                // block: with none, braces in the text pass through unchanged.
                if (m_vars.empty()) {
                    out.push_back({block->line, block->text});
                } else {
                    std::string why;
                    auto text = substitute(block->text, m_vars, why);
                    if (!text) return fail(block->line, why);
                    out.push_back({block->line, std::move(*text)});
                }
                // Checked after each added line, so a huge repeat stops one line past the limit
                // instead of filling memory first.
                if (out.size() > Script::kMaxCommands) {
                    return fail(block->line, "the repeats unfold to more than " + std::to_string(Script::kMaxCommands) +
                                                 " commands");
                }
                continue;
            }
            for (long k = 0; k < block->count; ++k) {
                // "repeat 3 as n from 5" sets n to 5, 6 and 7. Outer variables stay on the list,
                // so the body can use them together with this one.
                if (!block->var.empty()) m_vars.emplace_back(block->var, block->from + k);
                const bool ok = unfold(block->body, out);
                // Popped before ok is tested, so pushes and pops stay balanced on failure too.
                if (!block->var.empty()) m_vars.pop_back();
                if (!ok) return false;
            }
        }
        return true;
    }

    bool fail(int line, const std::string& message) {
        m_error = ScriptError{m_file, line, message};
        return false;
    }

private:
    const std::string& m_file;
    ScriptError& m_error;
    Vars m_vars;
};

}  // namespace

std::optional<std::vector<ScriptLine>> unfoldRepeats(const std::vector<ScriptLine>& lines, const std::string& file,
                                                     ScriptError& error) {
    Unfolder unfolder(file, error);
    // Records the error through the Unfolder and yields the empty result, so each check below can
    // return it directly.
    auto fail = [&](int line, const std::string& message) {
        unfolder.fail(line, message);
        return std::nullopt;
    };
    std::vector<std::unique_ptr<Block>> top;
    std::vector<Block*> open;  // the repeats not yet closed, innermost last
    for (const ScriptLine& line : lines) {
        const std::vector<std::string> w = words(line.text);
        // Chosen before a new repeat goes onto the stack; picked afterwards, the repeat would land
        // in its own body.
        auto& into = open.empty() ? top : open.back()->body;
        if (!w.empty() && w[0] == "end") {
            if (w.size() != 1) return fail(line.line, "expected 'end'");
            if (open.empty()) return fail(line.line, "'end' without 'repeat'");
            open.pop_back();
            continue;
        }
        auto block = std::make_unique<Block>();
        block->line = line.line;
        if (!w.empty() && w[0] == "repeat") {
            if (const auto why = readHeader(w, *block)) return fail(line.line, *why);
            // Looks at the repeats still open: loops one after the other may share a name, nested
            // ones may not. This lets factor take the first variable that matches.
            for (const Block* outer : open) {
                if (!block->var.empty() && outer->var == block->var) {
                    return fail(line.line, "loop variable '" + block->var + "' is already in use");
                }
            }
            // The pointer is taken before the move below empties block. The move passes on
            // ownership only, so the address stays valid.
            open.push_back(block.get());
        } else {
            block->text = line.text;
        }
        into.push_back(std::move(block));
    }
    if (!open.empty()) {
        // With several repeats unclosed, the innermost one is reported.
        return fail(open.back()->line, "'repeat' without 'end'");
    }
    std::vector<ScriptLine> out;
    if (!unfolder.unfold(top, out)) return std::nullopt;
    return out;
}

}  // namespace sf
