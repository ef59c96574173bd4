#include "script.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace host {

namespace {

// Object members keep the file's order, so collection members and messages follow it.
using Json = nlohmann::ordered_json;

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

[[noreturn]] void refuse(const std::string& path, const Json& value, std::string_view expected) {
    throw ScriptError(path + " is " + shown(value) + ": expected " + std::string(expected));
}
[[noreturn]] void refuseKey(const std::string& path, std::string_view key, std::string_view expected) {
    throw ScriptError(path + " has the key " + quotedText(key) + ": expected " + std::string(expected));
}

// The value as an integer in [min, max]; a float, or an integer the type cannot hold, is
// refused rather than cut or wrapped.
std::int64_t integerIn(const Json& value, std::int64_t min, std::int64_t max, const std::string& path,
                       std::string_view expected) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(u) >= min)
            return static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i >= min && i <= max) return i;
    }
    refuse(path, value, expected);
}

template <class T>
T integerOf(const Json& value, const std::string& path, std::string_view expected) {
    return static_cast<T>(
        integerIn(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path, expected));
}

std::uint8_t byteOf(const Json& value, const std::string& path, std::string_view what) {
    return integerOf<std::uint8_t>(value, path, std::string(what) + " 0..255");
}

// A decimal key ("40", "-1"): digits only, no leading zero, no spaces or suffix.
std::optional<std::int64_t> decimalKey(std::string_view key, bool signAllowed) {
    const bool negative = signAllowed && !key.empty() && key.front() == '-';
    const std::string_view digits = key.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::int64_t n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

// A value as the runtime holds it: integers as 16-bit integers (I2), other numbers as
// floats (R4), strings as text.
Variant valueOf(const Json& value, const std::string& path) {
    static constexpr std::string_view expected = "a 16-bit integer (-32768..32767), a float (such as 65536.0) or a text";
    if (value.is_number_integer()) return Variant::i2(integerOf<std::int16_t>(value, path, expected));
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) {
            const auto f = static_cast<float>(d);
            if (f != 0.0f || d == 0.0) return Variant::r4(f);
        }
        refuse(path, value, "a number a float can hold (at most 3.4e38 in magnitude, not so small that it reads as 0)");
    }
    if (value.is_string()) return Variant::str(rt::u16(value.get<std::string>()));
    refuse(path, value, expected);
}

const Json& objectOf(const Json& value, const std::string& path, std::string_view expected) {
    if (!value.is_object()) refuse(path, value, expected);
    return value;
}
const Json& listOf(const Json& value, const std::string& path, std::string_view expected) {
    if (!value.is_array()) refuse(path, value, expected);
    return value;
}

// ---------------------------------------------------------------------------
// The sections, one reader each
// ---------------------------------------------------------------------------
void readCollections(const Json& section, const std::string& path, Script& script) {
    objectOf(section, path, R"(an object {"collection": {"MEMBER": "variable", ...}})");
    for (auto c = section.begin(); c != section.end(); ++c) {
        const std::string at = memberPath(path, c.key());
        std::vector<rt::Session::Member> members;
        for (auto m = objectOf(*c, at, R"(an object {"MEMBER": "variable", ...})").begin(); m != c->end(); ++m) {
            if (!m->is_string()) refuse(memberPath(at, m.key()), *m, "a variable name");
            members.push_back({m.key(), m->get<std::string>()});
        }
        script.collections.emplace_back(c.key(), std::move(members));
    }
}

void readArrays(const Json& section, const std::string& path, Script& script) {
    objectOf(section, path, R"(an object {"array": {"index": "collection", ...}})");
    for (auto a = section.begin(); a != section.end(); ++a) {
        const std::string at = memberPath(path, a.key());
        std::vector<rt::Session::Element> elements;
        for (auto e = objectOf(*a, at, R"(an object {"index": "collection", ...})").begin(); e != a->end(); ++e) {
            const auto index = decimalKey(e.key(), true);
            if (!index || *index < std::numeric_limits<std::int32_t>::min() ||
                *index > std::numeric_limits<std::int32_t>::max())
                refuseKey(at, e.key(), "an element index: a 32-bit decimal integer");
            if (!e->is_string()) refuse(memberPath(at, e.key()), *e, "a collection name");
            elements.push_back({static_cast<std::int32_t>(*index), e->get<std::string>()});
        }
        script.arrays.emplace_back(a.key(), std::move(elements));
    }
}

void readVariables(const Json& section, const std::string& path, Script& script) {
    objectOf(section, path, R"(an object {"variable": value, ...})");
    for (auto v = section.begin(); v != section.end(); ++v)
        script.variables.emplace_back(v.key(), valueOf(*v, memberPath(path, v.key())));
}

// A list of 32-bit integers, queued in order.
void readIntegers(const Json& section, const std::string& path, std::deque<std::int32_t>& queue,
                  std::string_view each) {
    listOf(section, path, "a list, each element " + std::string(each));
    for (std::size_t i = 0; i < section.size(); ++i)
        queue.push_back(integerOf<std::int32_t>(section[i], elementPath(path, i), each));
}

void readAcknowledgements(const Json& section, const std::string& path, Script& script) {
    readIntegers(section, path, script.method.acknowledgements, "an acknowledgement result (32-bit integer)");
}

void readChoices(const Json& section, const std::string& path, Script& script) {
    readIntegers(section, path, script.method.choices, "a 0-based option number (32-bit integer)");
}

void readValues(const Json& section, const std::string& path, Script& script) {
    listOf(section, path, "a list of values");
    for (std::size_t i = 0; i < section.size(); ++i)
        script.method.values.push_back(valueOf(section[i], elementPath(path, i)));
}

void readSends(const Json& section, const std::string& path, Script& script) {
    static constexpr std::string_view answerForm =
        "a response code 0..255, [response code, device status] or null (no answer)";
    objectOf(section, path, R"(an object {"command number": [answer, ...]})");
    for (auto c = section.begin(); c != section.end(); ++c) {
        const auto command = decimalKey(c.key(), false);
        if (!command || *command > 65535) refuseKey(path, c.key(), "a HART command number 0..65535 in decimal digits");
        const std::string at = memberPath(path, c.key());
        auto& queue = script.method.sends[static_cast<std::int32_t>(*command)];
        listOf(*c, at, "a list of answers");
        for (std::size_t i = 0; i < c->size(); ++i) {
            const Json& answer = (*c)[i];
            const std::string answerAt = elementPath(at, i);
            if (answer.is_null()) {
                queue.push_back({.answered = false});
            } else if (answer.is_array()) {
                if (answer.size() != 2) refuse(answerAt, answer, answerForm);
                queue.push_back({byteOf(answer[0], elementPath(answerAt, 0), "a response code"),
                                 byteOf(answer[1], elementPath(answerAt, 1), "a device status")});
                script.deviceStatusGiven.insert(static_cast<std::int32_t>(*command));
            } else if (answer.is_number()) {
                queue.push_back({byteOf(answer, answerAt, "a response code"), 0});
            } else {
                refuse(answerAt, answer, answerForm);
            }
        }
    }
}

std::vector<std::uint8_t> bytesOf(const Json& list, const std::string& path) {
    listOf(list, path, "a list of bytes");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < list.size(); ++i) bytes.push_back(byteOf(list[i], elementPath(path, i), "a byte"));
    return bytes;
}

void readMoreStatus(const Json& section, const std::string& path, Script& script) {
    listOf(section, path, R"(a list of answers {"status": [bytes], "data": [bytes]})");
    for (std::size_t i = 0; i < section.size(); ++i) {
        const std::string at = elementPath(path, i);
        const Json& answer = objectOf(section[i], at, R"({"status": [bytes], "data": [bytes]})");
        rt::MethodScript::MoreStatusAnswer read;
        for (auto part = answer.begin(); part != answer.end(); ++part) {
            if (part.key() == "status")
                read.status = bytesOf(*part, memberPath(at, part.key()));
            else if (part.key() == "data")
                read.data = bytesOf(*part, memberPath(at, part.key()));
            else
                refuseKey(at, part.key(), "\"status\" or \"data\"");
        }
        script.method.moreStatus.push_back(std::move(read));
    }
}

void readVarIds(const Json& section, const std::string& path, Script& script) {
    objectOf(section, path, R"(an object {"variable": item id, ...})");
    for (auto v = section.begin(); v != section.end(); ++v)
        script.varIds.emplace_back(v.key(), integerOf<std::int16_t>(*v, memberPath(path, v.key()),
                                                                    "an item id (16-bit integer)"));
}

void readAbortAfterStep(const Json& value, const std::string& path, Script& script) {
    script.method.abortAfterStep = static_cast<int>(integerIn(value, 0, std::numeric_limits<std::int32_t>::max(), path,
                                                              "a step number 0..2147483647 (0: never)"));
}

void readInAbort(const Json& value, const std::string& path, Script& script) {
    if (!value.is_boolean()) refuse(path, value, "true or false");
    script.inAbort = value.get<bool>();
}

using SectionReader = void (*)(const Json& section, const std::string& path, Script& script);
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

// Parses the JSON text without building anything nested deeper than MaxScriptDepth, and
// refuses a key given twice in one object (one of them would be dropped).
Json parse(std::string_view text) {
    std::vector<std::set<std::string>> keys;  // the keys seen in each open object
    const Json::parser_callback_t check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= MaxScriptDepth)
                    throw ScriptError("nested deeper than " + std::to_string(MaxScriptDepth) +
                                      " levels: no script section nests deeper than 4");
                if (event == Json::parse_event_t::object_start) keys.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                keys.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!keys.back().insert(parsed.get<std::string>()).second)
                    throw ScriptError("the key " + quotedText(parsed.get<std::string>()) +
                                      " appears twice in one object: expected each key once");
                break;
            default:
                break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), check);
    } catch (const Json::exception& e) {
        throw ScriptError(Shortened(e.what(), 200));
    }
}

}  // namespace

std::string Shortened(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

Script ReadScript(std::string_view text) {
    const Json root = parse(text);
    if (!root.is_object()) refuse("the script", root, "an object of the sections " + sectionNames());
    Script script;
    for (auto entry = root.begin(); entry != root.end(); ++entry) {
        const Section* section = nullptr;
        for (const Section& s : Sections)
            if (s.key == entry.key()) section = &s;
        if (!section)
            throw ScriptError(quotedText(entry.key()) + " is not a script key: expected one of " + sectionNames());
        section->read(*entry, entry.key(), script);
    }
    return script;
}

void ApplyScript(rt::Session& session, const Script& script) {
    // Checked first, so that a refused script changes nothing.
    for (const auto& v : script.variables)
        if (!session.item(hart::ItemKindVariable, v.first))
            refuseKey("variables", v.first, "the name of a registered variable");
    for (const auto& v : script.varIds)
        if (!session.item(hart::ItemKindVariable, v.first))
            refuseKey("var_ids", v.first, "the name of a registered variable");

    for (const auto& c : script.collections) session.addCollection(c.first, c.second);
    for (const auto& a : script.arrays) session.addArray(a.first, a.second);
    for (const auto& v : script.variables) session.setValue(v.first, v.second);
    // The session keeps its own step limit.
    const int maxSteps = session.script().maxSteps;
    session.script() = script.method;
    session.script().maxSteps = maxSteps;
    for (const auto& v : script.varIds) session.script().varIds[rt::u16(v.first)] = v.second;
}

}  // namespace host
