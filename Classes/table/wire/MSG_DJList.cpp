/*
 * Parses the owned prop counts from a JSON object, whose keys start at 1 while counts starts at 0.
 */
#include "table/wire/MSG_DJList.h"

#include "table/wire/TableJsonText.h"

bool MSG_DJList::read(const uint8_t* data, size_t len, MSG_DJList& out) {
    const TableJsonText json(data, len);
    if (!json.object()) return false;
    MSG_DJList r;
    r.counts[0] = json.intAt("1");
    r.counts[1] = json.intAt("2");
    r.counts[2] = json.intAt("3");
    out = r;
    return true;
}
