/*
 * Replaces the braced parts of a text by the values of their expressions. The evaluator builds no
 * tree: `choice` calls `binary`, which climbs through the rows of operators to `unary` and `word`,
 * and they all consume the front of the same remaining text while they compute. A side that is not
 * taken must therefore still be read, to get past it. While that happens a flag keeps quiet about
 * missing numbers and wrong calls, but bad syntax and unknown names still fail.
 */
#include "pack/Expression.h"

#include "runtime/core/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace plumwick {
namespace {

// Every value is a text, and a number where an operation needs one.
using Value = std::string;

// From the loosest binding to the tightest. Within a row, longer signs come first.
const std::vector<std::vector<std::string_view>> OPERATORS{
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// The `sin` and `cos` of an expression take degrees, and this factor converts them for the
// standard library.
constexpr double RADIANS_A_DEGREE = std::numbers::pi / 180;

// Gives a scattered but repeatable value from 0 to 1: the same input has the same result. Rounding
// down, rather than towards zero, keeps negative values in that range, as -0.25 becomes -0.25 + 1
// = 0.75.
double noise(double n)
{
    const double wild = std::sin(n * 12.9898 + 4.1414) * 43758.5453;
    return wild - std::floor(wild);
}

const std::map<std::string_view, double (*)(double)> FUNCTIONS{
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(x * RADIANS_A_DEGREE); }},
    {"cos", [](double x) { return std::cos(x * RADIANS_A_DEGREE); }},
    {"noise", noise},
};

// The signs that work on two numbers. `combine` deals with "||", "&&", "==" and "!=" before it
// looks here, because those also accept plain text.
const std::map<std::string_view, double (*)(double, double)> ARITHMETIC{
    {"+", [](double a, double b) { return a + b; }},
    {"-", [](double a, double b) { return a - b; }},
    {"*", [](double a, double b) { return a * b; }},
    {"/", [](double a, double b) { return a / b; }},
    {"%", [](double a, double b) { return std::fmod(a, b); }},
    {"<", [](double a, double b) { return a < b ? 1.0 : 0.0; }},
    {">", [](double a, double b) { return a > b ? 1.0 : 0.0; }},
    {"<=", [](double a, double b) { return a <= b ? 1.0 : 0.0; }},
    {">=", [](double a, double b) { return a >= b ? 1.0 : 0.0; }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
};

Value fromNumber(double number)
{
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(number * 1e6) / 1e6 + 0.0);
}

Value fromTruth(bool truth)
{
    return truth ? "1" : "0";
}

// Evaluates as it reads. On the side of a choice that is not taken, it only reads.
class Evaluator {
public:
    // Holds views and a reference, so the text and the variables have to outlive the evaluator.
    Evaluator(std::string_view text, const Variables& variables)
        : m_whole(text), m_rest(text), m_variables(variables)
    {}

    Value evaluate()
    {
        Value value = choice();
        // Accepting the empty sign succeeds at once and is done for its side effect of skipping
        // spaces. Whatever is left after that is an error.
        if (accept("") && !m_rest.empty()) {
            fail(fmt::format(R"(does not expect "{}")", m_rest));
        }
        return value;
    }

private:
    Value choice()
    {
        Value test = binary(0);
        if (!accept("?")) {
            return test;
        }
        // Both sides are read in turn, whichever is taken. Since each is a `choice` itself, a
        // chain such as a ? b : c ? d : e groups from the right.
        const Value yes = unless(!isTrue(test), [this] { return choice(); });
        expect(":");
        const Value no = unless(isTrue(test), [this] { return choice(); });
        return isTrue(test) ? yes : no;
    }

    Value binary(std::size_t level)
    {
        if (level == OPERATORS.size()) {
            return unary();
        }
        // The loop below folds from the left, so 7 - 2 - 1 is (7 - 2) - 1 = 4. The right side is
        // read one row tighter, which leaves the next sign of this row to the loop.
        Value left = binary(level + 1);
        while (true) {
            // The test itself consumes the sign it finds, and the search stops there. If "<" were
            // tried before "<=", it would match first and leave a stray "=" behind.
            const auto sign = std::ranges::find_if(OPERATORS[level],
                                                   [this](std::string_view each) { return accept(each); });
            if (sign == OPERATORS[level].end()) {
                return left;
            }
            // The left side alone settles these cases, so the right one is read without being able
            // to fail for want of a number.
            const bool decided = (*sign == "||" && isTrue(left)) || (*sign == "&&" && !isTrue(left));
            left = combine(*sign, left, unless(decided, [&] { return binary(level + 1); }));
        }
    }

    Value combine(std::string_view sign, const Value& left, const Value& right) const
    {
        if (sign == "||" || sign == "&&") {
            return fromTruth(sign == "||" ? isTrue(left) || isTrue(right) : isTrue(left) && isTrue(right));
        }
        if (sign == "==" || sign == "!=") {
            // Equal as text, or equal as numbers, so 1.0 == 1 holds. The check of the left side is
            // needed because two texts that are no numbers both parse to nothing, and nothing
            // equals nothing.
            const bool equal =
                left == right || (parseFinite(left) && parseFinite(left) == parseFinite(right));
            return fromTruth(equal == (sign == "=="));
        }
        return fromNumber(ARITHMETIC.at(sign)(toNumber(left), toNumber(right)));
    }

    Value unary()
    {
        // The operand is again a `unary`, so the minus binds tighter than the signs of `binary`,
        // and signs can be stacked.
        if (accept("-")) {
            return fromNumber(-toNumber(unary()));
        }
        if (accept("!")) {
            return fromTruth(!isTrue(unary()));
        }
        if (accept("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // Spaces within the quotes are kept, as `take` skips none. There is no escape for a
            // quote, and a closing brace cannot occur, since `substitute` ends the expression at
            // the first one.
            Value text(take([](char character) { return character != '\''; }));
            expect("'");
            return text;
        }
        return word();
    }

    Value word()
    {
        const std::string_view name = take([](char character) {
            return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_' ||
                   character == '.';
        });
        // Numbers and names are made of the same characters, so the number is tried first. It
        // keeps its spelling instead of passing through `fromNumber`.
        if (parseFinite(name)) {
            return Value(name);
        }
        if (accept("(")) {
            return call(name, arguments());
        }
        const auto variable = m_variables.find(name);
        if (variable == m_variables.end()) {
            fail(fmt::format(R"(knows no "{}")", name));
        }
        return variable->second;
    }

    std::vector<Value> arguments()
    {
        // The opening bracket has been consumed already. One argument is read before the loop, so
        // an empty list is an error.
        std::vector<Value> values{choice()};
        while (accept(",")) {
            values.push_back(choice());
        }
        expect(")");
        return values;
    }

    Value call(std::string_view name, const std::vector<Value>& values) const
    {
        if (FUNCTIONS.contains(name) && values.size() == 1) {
            return fromNumber(FUNCTIONS.at(name)(toNumber(values[0])));
        }
        if (name == "min" || name == "max") {
            Value result = values[0];
            // The first value is also compared with itself, which changes nothing but makes sure
            // that a single argument is a number too.
            for (const Value& value : values) {
                result = combine(name, result, value);
            }
            return result;
        }
        const double index = name == "pick" ? toNumber(values[0]) : 0;
        // The index stands in front of the choices, so they count from 1: pick(2, 'a', 'b', 'c')
        // gives values[2], which is b. The range is checked before the conversion, because
        // converting a double that does not fit is undefined.
        if (index >= 1 && index < static_cast<double>(values.size())) {
            return values[static_cast<std::size_t>(index)];
        }
        // In a part that is only read, an index may have become 0 for want of a number, so a call
        // that does not fit gives an empty value there.
        if (!m_onlyReading) {
            fail(fmt::format("cannot call {} with these arguments", name));
        }
        return {};
    }

    Value unless(bool skipped, const std::function<Value()>& read)
    {
        const bool before = m_onlyReading;
        // Keeps the flag of the surrounding part. Within a skipped side, a nested choice would
        // otherwise switch the errors on again.
        m_onlyReading = before || skipped;
        Value value = read();
        m_onlyReading = before;
        return value;
    }

    double toNumber(const Value& value) const
    {
        const auto number = parseFinite(value);
        if (!number && !m_onlyReading) {
            fail(fmt::format(R"(needs a number, not "{}")", value));
        }
        return number.value_or(0);
    }

    std::string_view take(bool (*belongs)(char))
    {
        const auto length =
            static_cast<std::size_t>(std::ranges::find_if_not(m_rest, belongs) - m_rest.begin());
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    bool accept(std::string_view sign)
    {
        // Spaces are skipped even if the sign is not found.
        take([](char character) { return character == ' '; });
        const bool found = m_rest.starts_with(sign);
        m_rest.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void expect(std::string_view sign)
    {
        if (!accept(sign)) {
            fail(fmt::format(R"(lacks a "{}")", sign));
        }
    }

    [[noreturn]] void fail(std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("{{{}}} {}", m_whole, problem));
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Variables& m_variables;
    bool m_onlyReading = false;
};

} // namespace

std::string substitute(std::string_view text, const Variables& variables)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::runtime_error(fmt::format(R"("{}" lacks a closing brace)", text));
        }
        result += text.substr(0, open);
        // The value goes straight to the result and is not searched for braces again. "a{1 + 2}b"
        // becomes "a", "3" and then the rest, "b".
        result += Evaluator(text.substr(open + 1, close - open - 1), variables).evaluate();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool isTrue(std::string_view value)
{
    // A text that is no number parses to nothing, which differs from 0.0 and so counts as true.
    return !value.empty() && value != "false" && parseFinite(value) != 0.0;
}

} // namespace plumwick
