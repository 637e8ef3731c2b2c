/*
 * Mutates JSON by its structure, so that edited inputs still parse and reach the code behind the
 * parser. The bytes become a tree, one to three random edits change it, and its compact text goes
 * back into the caller's buffer. Input that does not parse, a random third of the rest and results
 * that are too long go to the byte-level fallback instead. One generator seeded by the caller
 * drives each choice made here.
 */
#include "fuzz/JsonMutator.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace gb::fuzz {
namespace {

using Json = nlohmann::json;

// The pointers lead into the live tree, so an edit can leave them dangling; each mutation collects
// anew. The root goes in first, so `nodes` is never empty. Strings are copies, with repeats kept,
// which makes a frequent one likelier to be picked.
void collect(Json& j, std::vector<Json*>& nodes, std::vector<std::string>& strings) {
    nodes.push_back(&j);
    if (j.is_string()) strings.push_back(j.get<std::string>());
    if (j.is_object())
        for (auto& [key, value] : j.items()) {
            strings.push_back(key);
            collect(value, nodes, strings);
        }
    if (j.is_array())
        for (auto& e : j)
            collect(e, nodes, strings);
}

// Values that break sizes, indexes, counts and divisions.
Json hostileNumber(const Json& was, std::mt19937& rng) {
    // A value that is no number counts as 1, so its derived picks are 2, -1, 2 and 1000. A product
    // that overflows to infinity is dumped as null.
    const double v = was.is_number() ? was.get<double>() : 1;
    const Json picks[] = {
        0,          -1,    1,     2,  0.5,   -0.001,   1e-6,   1e30, -1e30, 3e38, 2147483647, -2147483647 - 1,
        4294967296, 1e308, v * 2, -v, v + 1, v * 1000, 100000, 16,   15,    14};
    return picks[std::uniform_int_distribution<std::size_t>(0, std::size(picks) - 1)(rng)];
}

// `n` must be at least 1: for 0 the upper bound would wrap around, hence the emptiness checks
// before erasing.
std::size_t pick(std::size_t n, std::mt19937& rng) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
}

void mutateOnce(Json& doc, std::mt19937& rng) {
    std::vector<Json*> nodes;
    std::vector<std::string> strings = {"",           "FuzzInput",   "HeroSpartan", "HeroWarrior",
                                        "EnemyWalk1", "GameManager", "Untagged",    "Player",
                                        "Enemy",      "stand"};
    collect(doc, nodes, strings);
    Json& node = *nodes[pick(nodes.size(), rng)];
    const Json other = *nodes[pick(nodes.size(), rng)]; // a copy: `node` may hold it
    // Three draws in eight replace the node whatever its type; the other five edit it according to
    // its type.
    switch (pick(8, rng)) {
    case 0: // another node's value in its place
        node = other;
        return;
    case 1:
        node = hostileNumber(node, rng);
        return;
    case 2:
        node = strings[pick(strings.size(), rng)];
        return;
    default:
        break;
    }
    if (node.is_array()) {
        const std::size_t n = node.size();
        switch (pick(4, rng)) {
        case 0:
            if (n) node.erase(pick(n, rng));
            return;
        case 1:
            if (n) node.push_back(Json(node[pick(n, rng)]));
            return;
        case 2:
            node.push_back(other);
            return;
        default:
            node.push_back({{"template", "FuzzInput"}});
            return;
        }
    }
    if (node.is_object()) {
        switch (pick(3, rng)) {
        case 0:
            if (!node.empty()) {
                auto it = node.begin();
                std::advance(it, static_cast<long>(pick(node.size(), rng)));
                node.erase(it);
            }
            return;
        case 1:
            node[strings[pick(strings.size(), rng)]] = other;
            return;
        default: {
            // Indexing adds a null when the key is missing, so the check below covers both a
            // missing list and one of another type, which is discarded.
            Json& children = node["children"];
            if (!children.is_array()) children = Json::array();
            children.push_back({{"template", "FuzzInput"}});
            return;
        }
        }
    }
    if (node.is_boolean())
        node = !node.get<bool>();
    else if (node.is_number())
        node = hostileNumber(node, rng);
    else
        node = strings[pick(strings.size(), rng)];
}

} // namespace

std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::size_t (*fallback)(std::uint8_t*, std::size_t, std::size_t)) {
    std::mt19937 rng(seed);
    // The final false makes a syntax error return a discarded value instead of throwing.
    Json doc = Json::parse(data, data + size, nullptr, false);
    // A third of the time, or when the input is no JSON, bytes are mutated
    // as bytes: that is how broken syntax is found.
    if (doc.is_discarded() || pick(3, rng) == 0) return fallback(data, size, maxSize);
    const std::size_t steps = 1 + pick(3, rng);
    for (std::size_t i = 0; i < steps; ++i)
        mutateOnce(doc, rng);
    const std::string out = doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The edits touched only the tree, so the fallback still gets the original bytes.
    if (out.size() > maxSize) return fallback(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

} // namespace gb::fuzz
