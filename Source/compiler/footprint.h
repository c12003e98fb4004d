// Estimates of the heap memory that the compiler's values hold, so that the
// binding can tell the JavaScript engine what each object keeps alive. Each
// counts the blocks a value owns beyond its own object, with a typical
// allocator's overhead per block; none reads more than the value's parts.
#ifndef FORMULA_COMPILER_FOOTPRINT_H
#define FORMULA_COMPILER_FOOTPRINT_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/data_ext.h"
#include "compiler/draw_entry.h"

class Footprint {
public:
    // What the allocator keeps beside each block it hands out.
    static constexpr std::size_t kBlockOverhead = 2 * sizeof(void*);

    // One heap block of `bytes`; none for 0.
    static std::size_t Block(std::size_t bytes) { return bytes == 0 ? 0 : bytes + kBlockOverhead; }

    // A text's buffer, when it is too long to live inside the object.
    static std::size_t Text(std::string const& text);

    // A vector's buffer, by capacity; the elements' own blocks are not counted.
    template <typename T>
    static std::size_t Buffer(std::vector<T> const& values) {
        return Block(values.capacity() * sizeof(T));
    }

    // Everything a value owns: its series, its text and its drawing.
    static std::size_t Value(DataExt const& value);
    static std::size_t Drawing(DrawEntry const& drawing);

    // Every node of the tree under `root`, the nodes themselves included.
    static std::size_t Tree(std::shared_ptr<AstNode> const& root);

    // A map's nodes, their keys and their values.
    static std::size_t Variables(std::map<std::string, DataExt> const& variables);
};

#endif
