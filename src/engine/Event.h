#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A multicast event: handlers run in subscription order. Subscribing or unsubscribing while the
// event is being raised is safe: a handler added during a raise first runs on the next raise, a
// handler removed during a raise is not called again, not even later in the same raise.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    // Adds a handler at the end of the list; the token removes it again.
    Token Subscribe(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->token = ++_lastToken;
        entry->handler = std::move(handler);
        _entries.push_back(std::move(entry));
        return _lastToken;
    }

    // Removes the handler of that token; an unknown token is ignored.
    void Unsubscribe(Token token) {
        for (auto& entry : _entries) {
            if (entry->token == token && !entry->removed) {
                entry->removed = true;
                ++_removedCount;
                break;
            }
        }
        Compact();
    }

    // Appends the handlers subscribed now as one block: they run together, in their order, and
    // later changes to the other event do not reach this one.
    Token AppendBlock(const Event& other) {
        std::vector<Handler> block;
        for (const auto& entry : other._entries) {
            if (!entry->removed) {
                block.push_back(entry->handler);
            }
        }
        return Subscribe([block = std::move(block)](Args... args) {
            for (const auto& handler : block) {
                handler(args...);
            }
        });
    }

    // Calls every handler subscribed when the raise began.
    void Raise(Args... args) {
        ++_raiseDepth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* entry = _entries[i].get();
            if (!entry->removed) {
                entry->handler(args...);
            }
        }
        --_raiseDepth;
        Compact();
    }

    bool HasSubscribers() const { return _entries.size() > _removedCount; }
    std::size_t SubscriberCount() const { return _entries.size() - _removedCount; }

private:
    struct Entry {
        Token token = 0;
        Handler handler;
        bool removed = false;
    };

    void Compact() {
        if (_raiseDepth > 0 || _removedCount == 0) {
            return;
        }
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
        _removedCount = 0;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    std::size_t _removedCount = 0;
    int _raiseDepth = 0;
    Token _lastToken = 0;
};
