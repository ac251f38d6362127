/*
 * Looks up component methods by type and method name and turns them into calls that a widget event
 * can store. Add fills one table shared by the whole program; Bind checks a request against it and
 * returns either a call or a reason for refusing. Registration has to come before the first Bind
 * that needs the method.
 */
#include "platform/ui/UiMethods.h"

namespace platform {

std::map<std::pair<std::string, std::string>, UiMethods::Entry>& UiMethods::Table() {
    // Created on the first call, so it exists however early a registration runs.
    static std::map<std::pair<std::string, std::string>, Entry> table;
    return table;
}

void UiMethods::Add(std::string_view type, std::string_view method, Entry entry) {
    // Adding the same type and method again replaces the earlier entry.
    Table()[{std::string(type), std::string(method)}] = std::move(entry);
}

std::optional<UiEvent<>::BoundCall> UiMethods::Bind(Component& target, std::string_view type,
                                                    std::string_view method,
                                                    std::optional<int> argument,
                                                    std::string& error) {
    auto found = Table().find(std::pair{std::string(type), std::string(method)});
    if (found == Table().end()) {
        error = std::string(type) + " has no bindable method " + std::string(method);
        return std::nullopt;
    }
    const Entry& entry = found->second;
    // Has to pass before a call is made, since the stored function casts the target to its type
    // without a check.
    if (!entry.isInstance(target)) {
        error = std::string(type) + "." + std::string(method) +
                " is bound to a component of another type";
        return std::nullopt;
    }
    if (entry.takesInt != argument.has_value()) {
        error = std::string(type) + "." + std::string(method) +
                (entry.takesInt ? " needs an int argument" : " takes no argument");
        return std::nullopt;
    }
    // A method without an argument gets 0 here, which its wrapper ignores.
    int value = argument.value_or(0);
    auto call = entry.call;
    // Captures copies of the function and the number, not the target, which arrives as the
    // parameter when the event fires.
    return UiEvent<>::BoundCall{&target, std::string(method),
                                [call, value](Component& to) { call(to, value); }};
}

}  // namespace platform
