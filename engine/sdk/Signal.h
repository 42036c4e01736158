#pragma once
// Signal: the event an SDK raises towards the game, with any number of subscribers. SDKs raise
// their signals only from the main-thread callback queue, so nothing here is locked.

#include <functional>
#include <utility>
#include <vector>

namespace tollip::sdk {

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns the id to unsubscribe with; id 0 is never used.
    int Subscribe(Handler handler) {
        const int id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { handlers_.clear(); }
    int subscriberCount() const { return static_cast<int>(handlers_.size()); }

    // Calls every subscriber present when the call began; a handler may (un)subscribe freely.
    void Emit(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            entry.handler(args...);
        }
    }

  private:
    struct Entry {
        int id = 0;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace tollip::sdk
