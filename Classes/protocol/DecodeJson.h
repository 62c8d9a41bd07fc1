#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cJSON;

namespace lm {
class Sprite;
}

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

// Scaled pictures: a new sprite (reference counted by the engine) with its
// anchor at (0, 0), also used for positioning, scaled to cover exactly
// width x height; null when the picture cannot be loaded.
// A picture found through the asset search paths.
lm::Sprite* getScaleSprite(float width, float height, const std::string& file);
// A picture file at an absolute path, read whole; null when it cannot be opened
// or is no readable picture.
lm::Sprite* getScaleSpriteFromPath(float width, float height, const std::string& path);
// The user's downloaded picture; the packaged default head (female for gender
// 1) when there is none or userId is 0.
lm::Sprite* getScaleUserImage(float width, float height, int userId, int gender);
// The user's downloaded picture; else the default head of kind 0, 1 or another.
lm::Sprite* getScaleFanImage(float width, float height, int userId, int kind);
// The activity's downloaded picture; else the default activity picture.
lm::Sprite* getScaleActImage(float width, float height, int activityId);
// The packaged task icon n; else the default picture.
lm::Sprite* getScaleTaskImage(float width, float height, int n);

}  // namespace DecodeJson
