/*
 * Adds no decoding of its own; GoldGemRsp's decode does the reading.
 */
#include "protocol/BuyGoldPackageRsp.h"

BuyGoldPackageRsp::BuyGoldPackageRsp() = default;

BuyGoldPackageRsp::~BuyGoldPackageRsp() = default;
