/*
 * Reads the spin's result on top of the gold and gem totals that the base class decodes.
 */
#include "protocol/GetWheelRunRsp.h"

#include "protocol/DecodeJson.h"

GetWheelRunRsp::GetWheelRunRsp() = default;

GetWheelRunRsp::~GetWheelRunRsp() = default;

void GetWheelRunRsp::decode(const cJSON* root) {
    // Has to run first: the totals and the status tested on the next line come from the base
    // classes. On a non-zero status the three spin fields stay unchanged.
    GoldGemRsp::decode(root);
    if (getSucc() != 0) return;
    setendIndex(DecodeJson::jsonGetInt(root, "gidx"));
    setaddGold(DecodeJson::jsonGetInt(root, "ggold"));
    setbigAward(DecodeJson::jsonGetInt(root, "bigAward"));
}

int GetWheelRunRsp::getendIndex() const { return m_endIndex; }
void GetWheelRunRsp::setendIndex(int value) { m_endIndex = value; }

int GetWheelRunRsp::getaddGold() const { return m_addGold; }
void GetWheelRunRsp::setaddGold(int value) { m_addGold = value; }

int GetWheelRunRsp::getbigAward() const { return m_bigAward; }
void GetWheelRunRsp::setbigAward(int value) { m_bigAward = value; }
