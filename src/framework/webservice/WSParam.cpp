/*
 * Turns parameters into text and into form fields whose names are unique.
 */
#include "framework/webservice/WSParam.h"

#include "framework/tools/Texts.h"

#include <algorithm>
#include <cmath>

namespace plumwick {

namespace {

std::string textOf(const WSParam::Scalar& scalar)
{
    const double* number = std::get_if<double>(&scalar);
    return number != nullptr ? decimalText(*number) : std::get<std::string>(scalar);
}

void setField(FormFields& fields, const std::string& name, std::string value)
{
    // A replaced field keeps its old position in the form, and only its value changes.
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    if (found != fields.end()) {
        found->second = std::move(value);
    } else {
        fields.emplace_back(name, std::move(value));
    }
}

} // namespace

bool WSParam::isWhole(double number)
{
    // Up to 2^53, or 9007199254740992, which also fits a 64-bit integer. NaN and the infinities
    // fail the first comparison.
    return std::abs(number) <= 0x1p53 && number == std::trunc(number);
}

std::string WSParam::text() const
{
    const List* list = std::get_if<List>(&value);
    if (list == nullptr) {
        return textOf(std::get<Scalar>(value));
    }
    std::string joined;
    for (const Scalar& element : *list) {
        // Compares addresses, not values, so that a list of 5 and 5 still becomes "5,5".
        joined += (&element == &list->front() ? "" : ",") + textOf(element);
    }
    return joined;
}

FormFields buildForm(FormFields fields, const WSParams& params)
{
    for (const WSParam& param : params) {
        if (const auto* list = std::get_if<WSParam::List>(&param.value)) {
            // An empty list adds no field at all.
            for (std::size_t index = 0; index < list->size(); ++index) {
                setField(fields, param.name + "[" + std::to_string(index) + "]", textOf((*list)[index]));
            }
        } else {
            setField(fields, param.name, param.text());
        }
    }
    return fields;
}

} // namespace plumwick
