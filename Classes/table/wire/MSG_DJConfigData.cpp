/*
 * Parses one prop from JSON text, replacing out only after the text proved to be an object.
 */
#include "table/wire/MSG_DJConfigData.h"

#include "table/wire/TableJsonText.h"

bool MSG_DJConfigData::read(const uint8_t* data, size_t len, MSG_DJConfigData& out) {
    const TableJsonText json(data, len);
    if (!json.object()) return false;
    MSG_DJConfigData r;
    r.id = json.intAt("id");
    r.enabled = json.intAt("enabled");
    r.bc = json.intAt("bc");
    r.price = json.intAt("price");
    const cJSON* cards = cJSON_GetObjectItemCaseSensitive(json.object(), "cards");
    if (cJSON_IsArray(cards)) {
        const int n = cJSON_GetArraySize(cards);
        // Entries past the third are ignored; an array of two leaves cards[2] at 0.
        for (int i = 0; i < n && i < 3; ++i) r.cards[i] = TableJsonText::intOf(cJSON_GetArrayItem(cards, i));
    }
    out = r;
    return true;
}
