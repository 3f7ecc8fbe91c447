#pragma once
// A multicast notification: handlers are added and removed by the token Add returns.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler h) {
        handlers_.push_back({++last_, std::move(h)});
        return last_;
    }
    void Remove(Token t) {
        std::erase_if(handlers_, [t](const Entry& e) { return e.token == t; });
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    // Calls a copy of the list, so handlers may add or remove handlers while it runs.
    void Invoke(Args... args) const {
        const auto copy = handlers_;
        for (const auto& e : copy) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token last_ = 0;
};

}  // namespace engine
