#include "engine/data/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

namespace {

// The offset where nesting first goes deeper than the limit, or npos. Brackets inside texts do
// not count. Run only on a text the parser refused: the parser counts the depth of what it reads,
// so a document it accepts needs no second pass.
std::size_t TooDeepAt(std::string_view text) {
    // Only brackets and texts are tracked here; mismatched or stray closing brackets are left for
    // the parser to reject.
    int depth = 0;
    bool inText = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text and brackets after it are still ignored.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 129th open bracket is the first refused: 200 times "["
            // gives offset 128.
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." without
// the library's prefixes, so that the message reads like the rest of the game's.
std::string Why(const char* what) {
    std::string_view s(what);
    // An overflow message loses only its bracketed prefix, leaving "number overflow parsing
    // '1e999'". Parse errors also carry the library's own line and column, which the next step
    // cuts because Parse adds its own.
    if (const auto bracket = s.find("] "); s.starts_with("[json.exception") && bracket != std::string_view::npos)
        s.remove_prefix(bracket + 2);
    if (s.starts_with("parse error")) {
        if (const auto colon = s.find(": "); colon != std::string_view::npos) s.remove_prefix(colon + 2);
    }
    return std::string(s);
}

// Counts the nesting a parser's events open, and stops it past the limit.
class Depth {
public:
    bool Open() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    }
    void Close() { --depth_; }
    int depth() const { return depth_; }
    bool tooDeep = false;

private:
    int depth_ = 0;
};

std::string TooDeepMessage(std::string_view text, std::size_t at) {
    return TextPlace(text, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

// The error for a text the parser stopped on at `failedAt` (where the offending token starts), or
// past the nesting limit. Nesting too deep in what it read is named first, as a syntax error met
// there would only be a consequence of it.
std::string Failure(std::string_view text, bool tooDeep, std::size_t failedAt, const std::string& why) {
    const std::size_t deep = TooDeepAt(tooDeep ? text : text.substr(0, failedAt + 1));
    if (deep != std::string_view::npos) return TooDeepMessage(text, deep);
    return TextPlace(text, failedAt) + ": " + (why.empty() ? std::string("not valid JSON") : why);
}

// Builds the document as the library does and keeps where and why it stopped.
template <class Json>
class Sax {
public:
    // Passing false makes the builder report errors by returning false instead of throwing.
    explicit Sax(Json& out) : dom_(out, false) {}
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return depth.Open() && dom_.start_object(n); }
    bool key(string_t& k) { return dom_.key(k); }
    bool end_object() { return depth.Close(), dom_.end_object(); }
    bool start_array(std::size_t n) { return depth.Open() && dom_.start_array(n); }
    bool end_array() { return depth.Close(), dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // Where the offending token starts.
        failedAt = position > token.size() ? position - token.size() : 0;
        why = Why(e.what());
        return dom_.parse_error(position, token, e);
    }

    Depth depth;
    std::size_t failedAt = 0;
    std::string why;

private:
    // This builder lives in the library's detail namespace, which is not public interface, so a
    // library upgrade may need changes here.
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
};

template <class Json>
std::optional<std::string> Parse(std::string_view text, Json& out) {
    out = nullptr;
    Json doc;
    Sax<Json> sax(doc);
    if (!Json::sax_parse(text, &sax) || !sax.why.empty())
        return Failure(text, sax.depth.tooDeep, sax.failedAt, sax.why);
    out = std::move(doc);
    return std::nullopt;
}

// The top object's entries one by one, each value built by the library's own builder.
class EntriesSax {
public:
    using Json = nlohmann::json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit EntriesSax(JsonEntries& out) : out_(out) {}

    bool null() {
        return Scalar([&](auto& dom) { return dom.null(); });
    }
    bool boolean(bool v) {
        return Scalar([&](auto& dom) { return dom.boolean(v); });
    }
    bool number_integer(number_integer_t v) {
        return Scalar([&](auto& dom) { return dom.number_integer(v); });
    }
    bool number_unsigned(number_unsigned_t v) {
        return Scalar([&](auto& dom) { return dom.number_unsigned(v); });
    }
    bool number_float(number_float_t v, const string_t& s) {
        return Scalar([&](auto& dom) { return dom.number_float(v, s); });
    }
    bool string(string_t& v) {
        return Scalar([&](auto& dom) { return dom.string(v); });
    }
    bool binary(binary_t& v) {
        return Scalar([&](auto& dom) { return dom.binary(v); });
    }
    bool start_object(std::size_t n) {
        if (depth_.depth() == 0) return depth_.Open();
        return Open([&](auto& dom) { return dom.start_object(n); });
    }
    bool key(string_t& k) {
        if (depth_.depth() == 1) return key_ = std::move(k), true;
        return dom_->key(k);
    }
    bool end_object() {
        if (depth_.depth() == 1) return depth_.Close(), true;
        return Close([&](auto& dom) { return dom.end_object(); });
    }
    bool start_array(std::size_t n) {
        return Open([&](auto& dom) { return dom.start_array(n); });
    }
    bool end_array() {
        return Close([&](auto& dom) { return dom.end_array(); });
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        failedAt = position > token.size() ? position - token.size() : 0;
        why = Why(e.what());
        return false;
    }

    bool tooDeep() const { return depth_.tooDeep; }
    bool notObject = false;
    std::size_t failedAt = 0;
    std::string why;

private:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    template <class F>
    bool Scalar(F&& f) {
        if (depth_.depth() == 0) return notObject = true, false;
        if (depth_.depth() > 1) return f(*dom_);
        Begin();
        const bool ok = f(*dom_);
        Finish();
        return ok;
    }
    template <class F>
    bool Open(F&& f) {
        if (depth_.depth() == 0) return notObject = true, false;
        if (depth_.depth() == 1) Begin();
        return depth_.Open() && f(*dom_);
    }
    template <class F>
    bool Close(F&& f) {
        const bool ok = f(*dom_);
        depth_.Close();
        if (depth_.depth() == 1) Finish();
        return ok;
    }
    void Begin() {
        value_ = nullptr;
        dom_.emplace(value_, false);
    }
    void Finish() {
        out_.emplace_back(std::move(key_), std::move(value_));
        dom_.reset();
    }

    JsonEntries& out_;
    Depth depth_;
    std::string key_;
    Json value_;
    std::optional<Dom> dom_;
};

}  // namespace

std::optional<std::string> ParseJsonEntries(std::string_view text, JsonEntries& out) {
    out.clear();
    EntriesSax sax(out);
    const bool ok = nlohmann::json::sax_parse(text, &sax);
    if (sax.notObject) {
        out.clear();
        // Nesting too deep anywhere is named before the document's shape.
        const std::size_t deep = TooDeepAt(text);
        return deep != std::string_view::npos ? TooDeepMessage(text, deep) : std::string("not an object of entries");
    }
    if (!ok || !sax.why.empty()) {
        out.clear();
        return Failure(text, sax.tooDeep(), sax.failedAt, sax.why);
    }
    return std::nullopt;
}

std::string TextPlace(std::string_view text, std::size_t offset) {
    // The parser can report a position past the last byte when input ends early; it is treated as
    // the end of the text.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = lastBreak == std::string_view::npos ? offset + 1 : offset - lastBreak;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::string> ParseJson(std::string_view text, nlohmann::json& out) { return Parse(text, out); }
std::optional<std::string> ParseJson(std::string_view text, nlohmann::ordered_json& out) { return Parse(text, out); }

}  // namespace engine
