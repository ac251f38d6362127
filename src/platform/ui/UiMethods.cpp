/*
 * Keeps one table from type and method name to a type-erased call, filled by Add and looked up by
 * Bind when a file's event is read.
 */
#include "platform/ui/UiMethods.h"

namespace platform {

std::map<std::pair<std::string, std::string>, UiMethods::Entry>& UiMethods::Table() {
    // Created on first use, so registration does not depend on the order in which static objects
    // are initialised.
    static std::map<std::pair<std::string, std::string>, Entry> table;
    return table;
}

void UiMethods::Add(std::string_view type, std::string_view method, Entry entry) {
    // Adding the same pair again replaces the earlier entry.
    Table()[{std::string(type), std::string(method)}] = std::move(entry);
}

Result<UiEvent<>::BoundCall> UiMethods::Bind(Component& target, std::string_view type,
                                             std::string_view method, std::optional<int> argument) {
    auto found = Table().find(std::pair{std::string(type), std::string(method)});
    if (found == Table().end())
        return Fail(std::string(type) + " has no bindable method " + std::string(method));
    const Entry& entry = found->second;
    // Must come before a call is made, as the stored wrapper casts the target without checking.
    if (!entry.isInstance(target))
        return Fail(std::string(type) + "." + std::string(method) +
                    " is bound to a component of another type");
    if (entry.takesInt != argument.has_value())
        return Fail(std::string(type) + "." + std::string(method) +
                    (entry.takesInt ? " needs an int argument" : " takes no argument"));
    // The 0 only fills the parameter; wrappers of methods without an argument ignore it.
    int value = argument.value_or(0);
    // Copied, so the bound call does not refer to the table; the target arrives when the event
    // fires.
    auto call = entry.call;
    return UiEvent<>::BoundCall{&target, std::string(method),
                                [call, value](Component& to) { call(to, value); }};
}

}  // namespace platform
