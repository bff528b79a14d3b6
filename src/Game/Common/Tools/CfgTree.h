#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace annals {

/// A parsed configuration string: a text at the leaves, and a sequence everywhere else.
struct CfgTree {
    std::string text;
    std::vector<CfgTree> items;

    int size() const { return static_cast<int>(items.size()); }
    /// Counts from 1. Out of range it gives an empty tree, so a chain of calls is always safe.
    const CfgTree& at(int position) const;
    /// The first leaf as a whole number; 0 when it is none.
    std::int64_t integer() const;

    bool operator==(const CfgTree&) const = default;
};

struct ParsedCfg {
    CfgTree tree;
    int layers = 0; ///< how deep the tree nests; with 0 it is the text itself
};

} // namespace annals
