#pragma once

#include <map>
#include <string>
#include <vector>

// Just enough JSON for the calculator's output: objects, arrays, strings and
// numbers (kept as their text).
struct JsonValue {
    enum Kind { Null, Text, Number, Array, Object } kind = Null;
    std::string text;  // Text: UTF-8 without escapes; Number: as written
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue& operator[](const std::string& strKey) const;
};

// False when strJson is not one whole value of that subset.
bool ParseJson(const std::string& strJson, JsonValue& value);
