#include "engine/assets/JsonDocument.h"

#include <iterator>
#include <vector>

namespace tollip {
namespace {

using Json = nlohmann::json;

void AppendEscaped(std::string& pointer, std::string_view token) {
    pointer += '/';
    for (const char c : token) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
}

int LineAtOffset(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            line += 1;
        }
    }
    return line;
}

// Whether brackets outside strings and comments nest at most `limit` deep; otherwise the line
// where they first go deeper. A cheap guard run before parsing: printing and copying values
// recurse, so hostile nesting must never reach them.
bool WithinDepth(const std::string& text, int limit, int& lineOfExcess) {
    const char* const data = text.data();
    const size_t size = text.size();
    int depth = 0;
    int line = 1;
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '"') {
            for (++i; i < size && data[i] != '"'; ++i) {
                if (data[i] == '\\') {
                    ++i;  // an escaped character
                } else if (data[i] == '\n') {
                    ++line;  // malformed, but counted so a later error's line stays right
                }
            }
        } else if (c == '\n') {
            ++line;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                lineOfExcess = line;
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '/' && i + 1 < size && data[i + 1] == '/') {
            while (i + 1 < size && data[i + 1] != '\n') {
                ++i;  // the newline itself is counted above
            }
        } else if (c == '/' && i + 1 < size && data[i + 1] == '*') {
            for (i += 2; i < size && !(data[i] == '*' && i + 1 < size && data[i + 1] == '/'); ++i) {
                if (data[i] == '\n') {
                    ++line;
                }
            }
            ++i;
        }
    }
    return true;
}

// Reads characters for the parser while counting lines. `significantLine` is the line of the
// last character that was not white space: when the parser reports a token, that is the line
// the token ended on (the parser may have looked one blank character further).
struct LineCounter {
    int line = 1;
    int significantLine = 1;
};

class CountingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* at, LineCounter* counter) : at_(at), counter_(counter) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        const char c = *at_;
        if (c == '\n') {
            counter_->line += 1;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            counter_->significantLine = counter_->line;
        }
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

  private:
    const char* at_ = nullptr;
    LineCounter* counter_ = nullptr;
};

// Records the line of every object member and array element under its JSON pointer.
class LineRecorder {
  public:
    LineRecorder(const LineCounter& counter, std::unordered_map<std::string, int>& lines)
        : counter_(counter), lines_(lines) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
    bool string(Json::string_t&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        pointer_.resize(frames_.back().pointerLength);
        AppendEscaped(pointer_, name);
        lines_.emplace(pointer_, counter_.significantLine);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  private:
    struct Frame {
        bool array = false;
        size_t nextIndex = 0;
        size_t pointerLength = 0;
    };

    // Sets pointer_ to the value about to be read; object members were set by their key.
    void Place() {
        if (frames_.empty()) {
            pointer_.clear();
            lines_.emplace(pointer_, counter_.significantLine);
        } else if (frames_.back().array) {
            Frame& frame = frames_.back();
            pointer_.resize(frame.pointerLength);
            AppendEscaped(pointer_, std::to_string(frame.nextIndex++));
            lines_.emplace(pointer_, counter_.significantLine);
        }
    }
    bool Value() {
        Place();
        return true;
    }
    bool Open(bool array) {
        Place();
        frames_.push_back({array, 0, pointer_.size()});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }

    const LineCounter& counter_;
    std::unordered_map<std::string, int>& lines_;
    std::vector<Frame> frames_;
    std::string pointer_;
};

// Accepts everything and remembers where the parser gave up.
struct ErrorLocator {
    size_t position = 0;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool key(Json::string_t&) { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) {
        position = at;
        return false;
    }
};

}  // namespace

std::shared_ptr<const JsonDocument> JsonDocument::Parse(std::string file, std::string text,
                                                        LoadError& error) {
    error = LoadError{file, 0, "", ""};
    int excessLine = 0;
    if (!WithinDepth(text, kMaximumDepth, excessLine)) {
        error.line = excessLine;
        error.message =
            "malformed JSON: values nest deeper than " + std::to_string(kMaximumDepth) + " levels";
        return nullptr;
    }
    auto document = std::shared_ptr<JsonDocument>(new JsonDocument());
    try {
        document->root_ = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& failure) {
        // Parse errors carry their position; others (a number too large, say) are found again
        // by a reader that only records where it stopped.
        ErrorLocator locator;
        Json::sax_parse(text, &locator, nlohmann::detail::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/true);
        error.line = LineAtOffset(text, locator.position > 0 ? locator.position - 1 : 0);
        std::string what = failure.what();
        // Keep the parser's own explanation, without its exception tag and position.
        if (const size_t colon = what.find(": "); colon != std::string::npos) {
            what = what.substr(colon + 2);
        } else if (const size_t tag = what.find("] "); tag != std::string::npos) {
            what = what.substr(tag + 2);
        }
        error.message = "malformed JSON: " + what;
        return nullptr;
    }
    document->file_ = std::move(file);
    document->text_ = std::move(text);
    return document;
}

void JsonDocument::BuildLines() const {
    std::unordered_map<std::string, int> byPointer;
    LineCounter counter;
    LineRecorder recorder(counter, byPointer);
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    Json::sax_parse(CountingIterator(begin, &counter), CountingIterator(end, &counter), &recorder,
                    nlohmann::detail::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);

    // One walk of the parsed values gives each its line, so that a file with thousands of errors
    // costs one pass, not one per error. A value the recorder skipped takes its parent's line.
    lines_ = std::make_unique<std::unordered_map<const Json*, int>>();
    struct Visit {
        const Json* node;
        std::string pointer;
        int parentLine;
    };
    std::vector<Visit> pending{{&root_, "", 1}};
    while (!pending.empty()) {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        const auto found = byPointer.find(visit.pointer);
        const int line = found != byPointer.end() ? found->second : visit.parentLine;
        lines_->emplace(visit.node, line);
        if (visit.node->is_object()) {
            for (auto member = visit.node->begin(); member != visit.node->end(); ++member) {
                std::string pointer = visit.pointer;
                AppendEscaped(pointer, member.key());
                pending.push_back({&member.value(), std::move(pointer), line});
            }
        } else if (visit.node->is_array()) {
            for (size_t i = 0; i < visit.node->size(); ++i) {
                std::string pointer = visit.pointer;
                AppendEscaped(pointer, std::to_string(i));
                pending.push_back({&(*visit.node)[i], std::move(pointer), line});
            }
        }
    }
}

int JsonDocument::LineOf(const nlohmann::json& value) const {
    if (!lines_) {
        BuildLines();
    }
    const auto found = lines_->find(&value);
    return found != lines_->end() ? found->second : 0;
}

}  // namespace tollip
