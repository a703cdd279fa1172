#pragma once

#include <string>
#include <vector>

namespace Testing {

// The texts of a list of typed ids, so that a failing comparison prints readable names.
template <class Id> std::vector<std::string> Texts(const std::vector<Id>& ids) {
    std::vector<std::string> texts;
    for (const Id& id : ids)
        texts.push_back(id.Id());
    return texts;
}

} // namespace Testing
