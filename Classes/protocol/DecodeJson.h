#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cJSON;

// Field readers of the lobby records. A missing object, a missing key, or a key
// holding another JSON type than the reader expects gives the reader's default.
namespace DecodeJson {

// Number as a signed 32-bit integer, clamped to the range; 0 when missing.
int jsonGetInt(const cJSON* object, const char* key);
// Same with the value to use when the key is missing or not a number.
int jsonGetInt(const cJSON* object, const char* key, int fallback);
// String value; empty when missing or not a string.
std::string jsonGetString(const cJSON* object, const char* key);
// Number truncated toward zero into 32 bits (clamped); 0 when missing.
int jsonGetLong(const cJSON* object, const char* key);
double jsonGetDouble(const cJSON* object, const char* key);
// Number narrowed to float (clamped to the float range); 0 when missing.
float jsonGetFloat(const cJSON* object, const char* key);

// The member when it is an object or an array, else null.
const cJSON* jsonGetObject(const cJSON* object, const char* key);
const cJSON* jsonGetArray(const cJSON* object, const char* key);
// The object elements of an array member, in order; other elements are skipped.
std::vector<const cJSON*> jsonGetObjects(const cJSON* object, const char* key);

// A gold amount as decimal text. The server sends it as a string; a number is
// accepted too and turned into its integer text. Empty when missing.
std::string jsonGetGoldText(const cJSON* object, const char* key);
// Leading blanks, an optional sign and the leading decimal digits of the text.
// No digits gives 0; a value beyond the 64-bit range is clamped to it.
int64_t parseGold(const std::string& text);

// The current local date and time, "YYYY-MM-DD hh:mm:ss".
std::string timetodate();
// The local date of a time in milliseconds since the epoch, "YYYY-MM-DD".
std::string timeToStr(double milliseconds);
// The current local time, "hh:mm:ss".
std::string nowClock();

}  // namespace DecodeJson
