#include "script.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <optional>

namespace host {

namespace {

// Object members keep the file's order, so collection members and messages follow it.
using Json = nlohmann::ordered_json;

// The additional-status read (GetMoreStatus): its answers have a section of their own.
constexpr std::int64_t MoreStatusCommand = 48;

std::string quotedText(std::string_view text) {
    return Json(Shortened(text, 40)).dump(-1, ' ', false, Json::error_handler_t::replace);
}
std::string shown(const Json& value) {
    return Shortened(value.dump(-1, ' ', false, Json::error_handler_t::replace), 40);
}

// Where a value sits in the script: `sends["40"][1]`.
std::string memberPath(const std::string& path, std::string_view key) { return path + "[" + quotedText(key) + "]"; }
std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Where a value sits in the script, as a chain of steps from its section that is written
// out (`sends["40"][1]`) only when a message needs it, so that reading a long list
// writes no path. A step refers to the one it was taken from, which must outlive it: a
// step from a temporary does not compile.
class Where {
public:
    explicit Where(std::string_view section) : key_(section) {}
    Where member(std::string_view key) const& { return Where(this, key, 0, true); }
    Where element(std::size_t index) const& { return Where(this, {}, index, false); }
    Where member(std::string_view) const&& = delete;
    Where element(std::size_t) const&& = delete;

    std::string text() const {
        if (!from_) return std::string(key_);
        return member_ ? memberPath(from_->text(), key_) : elementPath(from_->text(), index_);
    }

private:
    Where(const Where* from, std::string_view key, std::size_t index, bool member)
        : from_(from), key_(key), index_(index), member_(member) {}
    const Where* from_ = nullptr;  // none for a section
    std::string_view key_;         // the section, or a member's key
    std::size_t index_ = 0;        // an element's index
    bool member_ = false;
};

[[noreturn]] void refuse(const Where& at, const Json& value, std::string_view expected) {
    throw ScriptError(at.text() + " is " + shown(value) + ": expected " + std::string(expected));
}
[[noreturn]] void refuseKey(const Where& at, std::string_view key, std::string_view expected) {
    throw ScriptError(at.text() + " has the key " + quotedText(key) + ": expected " + std::string(expected));
}

// The value as an integer in [min, max]; a float, or an integer the type cannot hold, is
// refused rather than cut or wrapped.
std::int64_t integerIn(const Json& value, std::int64_t min, std::int64_t max, const Where& at,
                       std::string_view expected) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(u) >= min)
            return static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i >= min && i <= max) return i;
    }
    refuse(at, value, expected);
}

template <class T>
T integerOf(const Json& value, const Where& at, std::string_view expected) {
    return static_cast<T>(integerIn(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), at, expected));
}

std::uint8_t byteOf(const Json& value, const Where& at, std::string_view what) {
    return integerOf<std::uint8_t>(value, at, std::string(what) + " 0..255");
}

// A decimal key in its one spelling ("40", "-1"): digits only, no leading zero, no "-0",
// no spaces or suffix, so that no two keys name the same number.
std::optional<std::int64_t> decimalKey(std::string_view key, bool signAllowed) {
    const bool negative = signAllowed && !key.empty() && key.front() == '-';
    const std::string_view digits = key.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::int64_t n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (negative && n == 0) return std::nullopt;
    return negative ? -n : n;
}

// What a number stored as a float may be.
constexpr std::string_view FloatRange =
    "a number a float can hold (at most 3.4e38 in magnitude, not so small that it reads as 0)";

// A value as the runtime holds it: integers as 16-bit integers (I2), other numbers as
// floats (R4), strings as text.
Variant valueOf(const Json& value, const Where& at) {
    static constexpr std::string_view expected = "a 16-bit integer (-32768..32767), a float (such as 65536.0) or a text";
    if (value.is_number_integer()) return Variant::i2(integerOf<std::int16_t>(value, at, expected));
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) {
            const auto f = static_cast<float>(d);
            if (f != 0.0f || d == 0.0) return Variant::r4(f);
        }
        refuse(at, value, FloatRange);
    }
    if (value.is_string()) return Variant::str(rt::u16(value.get<std::string>()));
    refuse(at, value, expected);
}

const Json& objectOf(const Json& value, const Where& at, std::string_view expected) {
    if (!value.is_object()) refuse(at, value, expected);
    return value;
}
const Json& listOf(const Json& value, const Where& at, std::string_view expected) {
    if (!value.is_array()) refuse(at, value, expected);
    return value;
}

// ---------------------------------------------------------------------------
// The sections, one reader each
// ---------------------------------------------------------------------------
void readCollections(const Json& section, const Where& at, Script& script) {
    objectOf(section, at, R"(an object {"collection": {"MEMBER": "variable", ...}})");
    for (auto c = section.begin(); c != section.end(); ++c) {
        const Where collection = at.member(c.key());
        std::vector<rt::Session::Member> members;
        for (auto m = objectOf(*c, collection, R"(an object {"MEMBER": "variable", ...})").begin(); m != c->end();
             ++m) {
            if (!m->is_string()) refuse(collection.member(m.key()), *m, "a variable name");
            members.push_back({m.key(), m->get<std::string>()});
        }
        script.collections.emplace_back(c.key(), std::move(members));
    }
}

void readArrays(const Json& section, const Where& at, Script& script) {
    objectOf(section, at, R"(an object {"array": {"index": "collection", ...}})");
    for (auto a = section.begin(); a != section.end(); ++a) {
        const Where array = at.member(a.key());
        std::vector<rt::Session::Element> elements;
        for (auto e = objectOf(*a, array, R"(an object {"index": "collection", ...})").begin(); e != a->end(); ++e) {
            const auto index = decimalKey(e.key(), true);
            if (!index || *index < std::numeric_limits<std::int32_t>::min() ||
                *index > std::numeric_limits<std::int32_t>::max())
                refuseKey(array, e.key(), "an element index: a 32-bit decimal integer");
            if (!e->is_string()) refuse(array.member(e.key()), *e, "a collection name");
            elements.push_back({static_cast<std::int32_t>(*index), e->get<std::string>()});
        }
        script.arrays.emplace_back(a.key(), std::move(elements));
    }
}

void readVariables(const Json& section, const Where& at, Script& script) {
    objectOf(section, at, R"(an object {"variable": value, ...})");
    script.variables.reserve(section.size());
    for (auto v = section.begin(); v != section.end(); ++v)
        script.variables.emplace_back(v.key(), valueOf(*v, at.member(v.key())));
}

// A list of 32-bit integers, queued in order.
void readIntegers(const Json& section, const Where& at, std::deque<std::int32_t>& queue, std::string_view each) {
    listOf(section, at, "a list, each element " + std::string(each));
    for (std::size_t i = 0; i < section.size(); ++i) queue.push_back(integerOf<std::int32_t>(section[i], at.element(i), each));
}

void readAcknowledgements(const Json& section, const Where& at, Script& script) {
    readIntegers(section, at, script.method.acknowledgements, "an acknowledgement result (32-bit integer)");
}

void readChoices(const Json& section, const Where& at, Script& script) {
    readIntegers(section, at, script.method.choices, "a 0-based option number (32-bit integer)");
}

void readValues(const Json& section, const Where& at, Script& script) {
    listOf(section, at, "a list of values");
    for (std::size_t i = 0; i < section.size(); ++i) script.method.values.push_back(valueOf(section[i], at.element(i)));
}

void readSends(const Json& section, const Where& at, Script& script) {
    static constexpr std::string_view answerForm =
        "a response code 0..255, [response code, device status] or null (no answer)";
    objectOf(section, at, R"(an object {"command number": [answer, ...]})");
    for (auto c = section.begin(); c != section.end(); ++c) {
        const auto command = decimalKey(c.key(), false);
        if (!command || *command > 65535) refuseKey(at, c.key(), "a HART command number 0..65535 in decimal digits");
        if (*command == MoreStatusCommand)
            refuseKey(at, c.key(), "a command other than 48, whose answers (GetMoreStatus) go in more_status");
        const Where answers = at.member(c.key());
        auto& queue = script.method.sends[static_cast<std::int32_t>(*command)];
        listOf(*c, answers, "a list of answers");
        for (std::size_t i = 0; i < c->size(); ++i) {
            const Json& answer = (*c)[i];
            const Where answerAt = answers.element(i);
            if (answer.is_null()) {
                queue.push_back({.answered = false});
            } else if (answer.is_array()) {
                if (answer.size() != 2) refuse(answerAt, answer, answerForm);
                queue.push_back({byteOf(answer[0], answerAt.element(0), "a response code"),
                                 byteOf(answer[1], answerAt.element(1), "a device status")});
                script.deviceStatusGiven.insert(static_cast<std::int32_t>(*command));
            } else if (answer.is_number()) {
                queue.push_back({byteOf(answer, answerAt, "a response code"), 0});
            } else {
                refuse(answerAt, answer, answerForm);
            }
        }
    }
}

std::vector<std::uint8_t> bytesOf(const Json& list, const Where& at) {
    listOf(list, at, "a list of bytes");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < list.size(); ++i) bytes.push_back(byteOf(list[i], at.element(i), "a byte"));
    return bytes;
}

void readMoreStatus(const Json& section, const Where& at, Script& script) {
    static constexpr std::string_view answerForm = R"({"status": [bytes], "data": [bytes]} or null (no answer))";
    listOf(section, at, "a list of answers, each " + std::string(answerForm));
    for (std::size_t i = 0; i < section.size(); ++i) {
        rt::MethodScript::MoreStatusAnswer read;
        if (section[i].is_null()) {
            read.answered = false;
            script.method.moreStatus.push_back(std::move(read));
            continue;
        }
        const Where answerAt = at.element(i);
        const Json& answer = objectOf(section[i], answerAt, answerForm);
        for (auto part = answer.begin(); part != answer.end(); ++part) {
            if (part.key() == "status")
                read.status = bytesOf(*part, answerAt.member(part.key()));
            else if (part.key() == "data")
                read.data = bytesOf(*part, answerAt.member(part.key()));
            else
                refuseKey(answerAt, part.key(), "\"status\" or \"data\"");
        }
        script.method.moreStatus.push_back(std::move(read));
    }
}

void readVarIds(const Json& section, const Where& at, Script& script) {
    objectOf(section, at, R"(an object {"variable": item id, ...})");
    for (auto v = section.begin(); v != section.end(); ++v)
        script.varIds.emplace_back(v.key(),
                                   integerOf<std::int16_t>(*v, at.member(v.key()), "an item id (16-bit integer)"));
}

void readAbortAfterStep(const Json& value, const Where& at, Script& script) {
    script.method.abortAfterStep = static_cast<int>(integerIn(value, 0, std::numeric_limits<std::int32_t>::max(), at,
                                                              "a step number 0..2147483647 (0: never)"));
}

void readInAbort(const Json& value, const Where& at, Script& script) {
    if (!value.is_boolean()) refuse(at, value, "true or false");
    script.inAbort = value.get<bool>();
}

using SectionReader = void (*)(const Json& section, const Where& at, Script& script);
struct Section {
    std::string_view key;
    SectionReader read;
};
constexpr Section Sections[] = {
    {"collections", &readCollections},
    {"arrays", &readArrays},
    {"variables", &readVariables},
    {"acknowledgements", &readAcknowledgements},
    {"choices", &readChoices},
    {"values", &readValues},
    {"sends", &readSends},
    {"more_status", &readMoreStatus},
    {"var_ids", &readVarIds},
    {"abort_after_step", &readAbortAfterStep},
    {"in_abort", &readInAbort},
};

std::string sectionNames() {
    std::string names;
    for (const Section& s : Sections) names += (names.empty() ? "" : ", ") + std::string(s.key);
    return names;
}

// Empties a tree from its leaves up. The JSON tree's own destructor first moves the
// elements of a container into a stack of its own (a guard against deep nesting, which
// MaxScriptDepth rules out here): for a long list, a second copy of it.
void release(Json& value) {
    if (value.is_array()) {
        auto& elements = value.get_ref<Json::array_t&>();
        for (Json& element : elements) release(element);
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members) release(member.second);
        members.clear();
    }
}

// Builds the script's tree in one pass over the JSON text, in time linear in its length
// (n log n in the keys of one object): an object's members are gathered in the file's
// order and put into the order-keeping object when it closes, without the look-up by
// which that object finds a key (it goes through its keys one by one). Refused: a key
// given twice in one object (one of them would be dropped), nesting deeper than
// MaxScriptDepth, an integer literal beyond 64 bits (the JSON reader would read it as a
// float), and a literal whose digits are not all 0 but that reads as 0 (1e-400).
class TreeBuilder {
public:
    Json root;
    TreeBuilder() : open_(MaxScriptDepth) {}
    ~TreeBuilder() {  // what was built of a refused text
        release(root);
        for (Open& level : open_) {
            for (Json& element : level.elements) release(element);
            for (auto& member : level.members) release(member.second);
        }
    }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) { return add(value); }
    bool number_float(double value, const std::string& written) {
        const auto exponent = written.find_first_of("eE");
        if (exponent == std::string::npos && written.find('.') == std::string::npos)
            throw ScriptError(here() + " is " + Shortened(written, 40) +
                              ": expected an integer of at most 64 bits (no script number takes more than 32)");
        // Only a float takes a number with a fraction or an exponent, so the float's range
        // is what such a literal must keep to.
        if (value == 0.0 && written.find_first_of("123456789") < exponent)
            throw ScriptError(here() + " is " + Shortened(written, 40) + ": expected " + std::string(FloatRange));
        return add(value);
    }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& key) {
        innermost().members.emplace_back(std::move(key), nullptr);
        return true;
    }
    bool end_object() {
        Open& object = innermost();
        auto& members = object.value->get_ref<Json::object_t&>();
        members.reserve(object.members.size());
        for (auto& [key, value] : object.members) members.emplace_back(std::move(key), std::move(value));
        object.members.clear();
        refuseKeysTwice(members);
        --depth_;
        return true;
    }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() {
        Open& list = innermost();
        auto& elements = list.value->get_ref<Json::array_t&>();
        elements.reserve(list.elements.size());
        std::move(list.elements.begin(), list.elements.end(), std::back_inserter(elements));
        list.elements.clear();
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw ScriptError(Shortened(e.what(), 200));
    }

private:
    // A container being filled. Its contents are gathered apart and moved in when it closes,
    // in one block of the right size: a growing list would move its elements each time it
    // grows, and an order-keeping object would look each key up. The gathering room of each
    // level is kept for the next container at that level.
    struct Open {
        Json* value;
        std::vector<std::pair<std::string, Json>> members;  // an object's
        std::deque<Json> elements;                          // a list's
    };

    // Puts the value where the text has it: the root, the next element, or the member of
    // the key just read.
    Json* place(Json&& value) {
        if (depth_ == 0) return &(root = std::move(value));
        Open& parent = innermost();
        if (parent.value->is_array()) return &parent.elements.emplace_back(std::move(value));
        return &(parent.members.back().second = std::move(value));
    }
    bool add(Json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(Json&& container) {
        if (depth_ >= MaxScriptDepth)
            throw ScriptError("nested deeper than " + std::to_string(MaxScriptDepth) + " levels at " + here() +
                              ": no script section nests deeper than 4");
        Json* opened = place(std::move(container));
        open_[depth_++].value = opened;
        return true;
    }

    // Refuses the innermost open object, just filled with `members`, when a key is in it twice.
    void refuseKeysTwice(const Json::object_t& members) const {
        std::vector<std::string_view> keys;
        keys.reserve(members.size());
        for (const auto& member : members) keys.emplace_back(member.first);
        std::sort(keys.begin(), keys.end());
        if (const auto twice = std::adjacent_find(keys.begin(), keys.end()); twice != keys.end())
            throw ScriptError("the key " + quotedText(*twice) + " appears twice in " + path(depth_ - 1, false) +
                              ": expected each key once");
    }

    // Where the next value goes, written as the section readers write it: `sends["40"][1]`.
    std::string here() const { return path(depth_, true); }

    // The place being filled in the outermost `levels` open containers: the place of the
    // container open at that level, or with `next`, of the next value in the innermost of
    // them. An open container is already in its parent, as its last element or member.
    std::string path(std::size_t levels, bool next) const {
        std::string path = "the script";
        for (std::size_t level = 0; level < levels; ++level) {
            const Open& o = open_[level];
            if (o.value->is_array())
                path = elementPath(path, o.elements.size() - (next && level + 1 == levels ? 0 : 1));
            else
                path = level == 0 ? o.members.back().first : memberPath(path, o.members.back().first);
        }
        return path;
    }

    Open& innermost() { return open_[depth_ - 1]; }

    // The containers being filled, outermost first: the first depth_ levels. A container
    // stays where it is while it is open: only the innermost open container grows.
    std::vector<Open> open_;
    std::size_t depth_ = 0;
};

// A parsed script, emptied from its leaves up when it goes (see release).
struct Document {
    Json root;
    ~Document() { release(root); }
};

Document parse(std::string_view text) {
    // The JSON reader takes a NUL byte for the end of the text and would ignore what follows.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw ScriptError("the script holds a NUL byte (byte " + std::to_string(nul) + "): expected JSON text");
    TreeBuilder builder;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return {std::move(builder.root)};
}

}  // namespace

std::string Shortened(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string ReadScriptFile(const std::string& path) {
    struct File {
        int fd;
        ~File() {
            if (fd >= 0) ::close(fd);
        }
    } const file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw ScriptFileError(std::strerror(errno));
    struct stat info {};
    const bool known = ::fstat(file.fd, &info) == 0;
    if (known && S_ISDIR(info.st_mode)) throw ScriptFileError("it is a folder");
    std::string text;
    if (known && S_ISREG(info.st_mode))
        text.reserve(std::min(static_cast<std::size_t>(info.st_size), MaxScriptBytes) + 1);
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got == 0) return text;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw ScriptFileError(std::strerror(errno));
        }
        if (text.size() + static_cast<std::size_t>(got) > MaxScriptBytes)
            throw ScriptFileError("it holds more than " + std::to_string(MaxScriptBytes) +
                                  " bytes, the most a script may hold");
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

Script ReadScript(std::string_view text) {
    const Document document = parse(text);
    const Json& root = document.root;
    if (!root.is_object()) refuse(Where("the script"), root, "an object of the sections " + sectionNames());
    Script script;
    for (auto entry = root.begin(); entry != root.end(); ++entry) {
        const Section* section = nullptr;
        for (const Section& s : Sections)
            if (s.key == entry.key()) section = &s;
        if (!section)
            throw ScriptError(quotedText(entry.key()) + " is not a script key: expected one of " + sectionNames());
        section->read(*entry, Where(entry.key()), script);
    }
    return script;
}

void ApplyScript(rt::Session& session, Script& script) {
    // Checked first, so that a refused script changes nothing.
    for (const auto& v : script.variables)
        if (!session.item(hart::ItemKindVariable, v.first))
            refuseKey(Where("variables"), v.first, "the name of a registered variable");
    for (const auto& v : script.varIds)
        if (!session.item(hart::ItemKindVariable, v.first))
            refuseKey(Where("var_ids"), v.first, "the name of a registered variable");

    for (const auto& c : script.collections) session.addCollection(c.first, c.second);
    for (const auto& a : script.arrays) session.addArray(a.first, a.second);
    for (const auto& v : script.variables) session.setValue(v.first, v.second);
    // The session keeps its own step limit.
    const int maxSteps = session.script().maxSteps;
    session.script() = std::move(script.method);
    session.script().maxSteps = maxSteps;
    for (const auto& v : script.varIds) session.script().varIds[rt::u16(v.first)] = v.second;
}

}  // namespace host
