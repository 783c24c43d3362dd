#pragma once
// Classes in this file: CSortedKeys, a set of keys held in one sorted
// array. A save's decision builds several sets of hundreds of project
// numbers or suffixes and drops them with the save: a tree set took an
// allocation and a free for every key, under Wine some 0.5 µs each.

#include <algorithm>
#include <utility>
#include <vector>

template <typename Key>
class CSortedKeys {
public:
    CSortedKeys() = default;
    // The keys sorted once: keys in no order (identities) cost no move of
    // the keys held at each insert.
    explicit CSortedKeys(std::vector<Key> keys) : m_keys(std::move(keys)) { std::sort(m_keys.begin(), m_keys.end()); }

    // False when the key is there already. A key after every key held (the
    // projects' numbers in their order) is appended without moving any.
    bool Insert(Key key)
    {
        if (m_keys.empty() || m_keys.back() < key) {
            m_keys.push_back(std::move(key));
            return true;
        }
        const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        if (!(key < *it))
            return false;
        m_keys.insert(it, std::move(key));
        return true;
    }

    bool Contains(const Key& key) const { return std::binary_search(m_keys.begin(), m_keys.end(), key); }

private:
    std::vector<Key> m_keys;
};
