// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PluralRule.h"

#include <cctype>
#include <string>

// One node of the expression: a number, n, or an operator over one to three
// operands.
struct PluralRule::Node {
    // Number uses value and N uses no field; Not uses a, Binary uses a and b with op, and Choice
    // uses a, b and c.
    enum Kind { Number, N, Not, Binary, Choice } kind = Number;
    uint64_t value = 0;
    std::string op;  // of a Binary node
    std::unique_ptr<Node> a, b, c;

    // Arithmetic is done in uint64_t and wraps, so "1 - 2" gives 2^64 - 1, which FormFor turns
    // into form 0.
    uint64_t Eval(uint64_t n) const {
        switch (kind) {
            case Number: return value;
            case N: return n;
            case Not: return !a->Eval(n);
            case Choice: return a->Eval(n) ? b->Eval(n) : c->Eval(n);
            case Binary: break;
        }
        const uint64_t x = a->Eval(n);
        // && and || skip b when x already decides the result, and they give 0 or 1.
        if (op == "&&") return x && b->Eval(n);
        if (op == "||") return x || b->Eval(n);
        const uint64_t y = b->Eval(n);
        if (op == "*") return x * y;
        if (op == "/") return y ? x / y : 0;  // a rule dividing by zero chooses form 0
        if (op == "%") return y ? x % y : 0;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "<") return x < y;
        if (op == ">") return x > y;
        if (op == "<=") return x <= y;
        if (op == ">=") return x >= y;
        if (op == "==") return x == y;
        // Any other op is taken as !=; the parser makes only the operators in its table.
        return x != y;  // "!="
    }
};

namespace {

using Node = PluralRule::Node;

// Recursive descent over the C precedence of the operators; nesting is
// limited so that no header can exhaust the stack.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // The whole text must be one expression, so "n != 1 x" leaves x unread and gives null.
    std::unique_ptr<Node> Whole() {
        auto e = Conditional(0);
        Skip();
        return e && at_ == text_.size() ? std::move(e) : nullptr;
    }

private:
    // Each call adds one to the depth, so a pair of parentheses costs nine (Conditional, seven
    // Binary levels and Unary), and a 28th nested pair goes past the limit.
    static constexpr int MaxDepth = 256;
    std::string_view text_;
    size_t at_ = 0;

    void Skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(at_, token.size()) != token) return false;
        // "<" is not taken from "<=", nor "!" from "!=".
        if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
            (token == "<" || token == ">" || token == "!" || token == "="))
            return false;
        at_ += token.size();
        return true;
    }

    // Both branches are parsed as Conditional, so "a ? b : c ? d : e" groups as a ? b : (c ? d :
    // e).
    std::unique_ptr<Node> Conditional(int depth) {
        if (depth > MaxDepth) return nullptr;
        auto test = Binary(0, depth + 1);
        if (!test || !Take("?")) return test;
        auto yes = Conditional(depth + 1);
        if (!yes || !Take(":")) return nullptr;
        auto no = Conditional(depth + 1);
        if (!no) return nullptr;
        auto node = std::make_unique<Node>();
        node->kind = Node::Choice;
        node->a = std::move(test);
        node->b = std::move(yes);
        node->c = std::move(no);
        return node;
    }

    // Levels from the loosest: || && (== !=) (< > <= >=) (+ -) (* / %).
    std::unique_ptr<Node> Binary(int level, int depth) {
        // Longer operators are listed before their prefixes, and the unused slots of each row are
        // empty and skipped.
        static const std::string_view levels[6][4] = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (depth > MaxDepth) return nullptr;
        if (level == 6) return Unary(depth + 1);
        auto left = Binary(level + 1, depth + 1);
        // Operators of one level chain to the left: "10 - 3 - 2" builds (10 - 3) - 2, which is 5.
        while (left) {
            std::string_view found;
            for (std::string_view op : levels[level])
                if (!op.empty() && Take(op)) {
                    found = op;
                    break;
                }
            if (found.empty()) break;
            auto right = Binary(level + 1, depth + 1);
            // An operator with nothing after it fails the whole parse.
            if (!right) return nullptr;
            auto node = std::make_unique<Node>();
            node->kind = Node::Binary;
            node->op = std::string(found);
            node->a = std::move(left);
            node->b = std::move(right);
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> Unary(int depth) {
        if (depth > MaxDepth) return nullptr;
        if (Take("!")) {
            auto inner = Unary(depth + 1);
            if (!inner) return nullptr;
            auto node = std::make_unique<Node>();
            node->kind = Node::Not;
            node->a = std::move(inner);
            return node;
        }
        if (Take("(")) {
            auto inner = Conditional(depth + 1);
            return inner && Take(")") ? std::move(inner) : nullptr;
        }
        Skip();
        auto node = std::make_unique<Node>();
        // n is a single letter, and whatever follows it must be an operator, or the parse fails.
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            node->kind = Node::N;
            return node;
        }
        size_t digits = 0;
        // At most nine digits are read, which keeps value below 10^9; in "1234567890" the 0 is
        // left unread, so Whole fails.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && digits < 9) {
            node->value = node->value * 10 + static_cast<uint64_t>(text_[at_++] - '0');
            ++digits;
        }
        // No digit here, as with an unknown letter or a missing operand, gives null.
        return digits ? std::move(node) : nullptr;
    }
};

// The value after "name=" up to the next ';' (or the end); the name stands
// alone ("plural" is not the end of "nplurals").
bool Field(std::string_view header, std::string_view name, std::string_view* value) {
    // Every occurrence of name is tried: in "nplurals=2; plural=n != 1", the search for plural
    // first lands inside nplurals, after an n, and goes on.
    for (size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
        if (at > 0 && std::isalpha(static_cast<unsigned char>(header[at - 1]))) continue;
        size_t start = at + name.size();
        while (start < header.size() && header[start] == ' ') ++start;
        // A name not followed by '=', after any spaces, is not the field.
        if (start >= header.size() || header[start] != '=') continue;
        ++start;
        const size_t end = header.find(';', start);
        *value = header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        return true;
    }
    return false;
}

}  // namespace

// These are defined here, where Node is complete, because unique_ptr<Node> needs the complete type
// to destroy its object.
PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

bool PluralRule::Read(std::string_view header) {
    std::string_view count, plural;
    if (!Field(header, "nplurals", &count) || !Field(header, "plural", &plural)) return false;
    while (!count.empty() && count.front() == ' ') count.remove_prefix(1);
    while (!count.empty() && count.back() == ' ') count.remove_suffix(1);
    // nplurals must be a single digit from 1 to 6 once spaces are trimmed, so " 3 " is 3 and "10"
    // is refused.
    if (count.size() != 1 || count[0] < '1' || count[0] > '6') return false;
    auto expression = Parser(plural).Whole();
    if (!expression) return false;
    // The rule is assigned only after every check, which is what leaves it unchanged on failure.
    forms_ = count[0] - '0';
    expression_ = std::move(expression);
    return true;
}

int PluralRule::FormFor(uint64_t n) const {
    // With no expression the English rule applies: 1 gives form 0 and any other n gives form 1.
    const uint64_t form = expression_ ? expression_->Eval(n) : (n == 1 ? 0 : 1);
    // A form out of range falls back to 0: with nplurals=2 and plural=n, n = 5 gives form 0.
    return form < static_cast<uint64_t>(forms_) ? static_cast<int>(form) : 0;
}
