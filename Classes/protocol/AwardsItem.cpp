#include "protocol/AwardsItem.h"

#include "protocol/DecodeJson.h"

AwardsItem::AwardsItem() = default;

AwardsItem::AwardsItem(const cJSON* element) {
    gold_ = DecodeJson::jsonGetInt(element, "gold");
    dj_zhanbu_ = DecodeJson::jsonGetInt(element, "dj_zhanbu");
    dj_huanpai_ = DecodeJson::jsonGetInt(element, "dj_huanpai");
    dj_toushi_ = DecodeJson::jsonGetInt(element, "dj_toushi");
}

AwardsItem::~AwardsItem() = default;

int AwardsItem::getGold() const { return gold_; }
void AwardsItem::setGold(int value) { gold_ = value; }

int AwardsItem::getDj_zhanbu() const { return dj_zhanbu_; }
void AwardsItem::setDj_zhanbu(int value) { dj_zhanbu_ = value; }

int AwardsItem::getDj_huanpai() const { return dj_huanpai_; }
void AwardsItem::setDj_huanpai(int value) { dj_huanpai_ = value; }

int AwardsItem::getDj_toushi() const { return dj_toushi_; }
void AwardsItem::setDj_toushi(int value) { dj_toushi_ = value; }
