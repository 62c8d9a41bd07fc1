#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <cjson/cJSON.h>

#include "core/Settings.h"
#include "lm/Prefs.h"
#include "lm/Stage.h"

// Parses a fixture text (null when it is not JSON) and decodes it into a new record.
template <class Record>
std::unique_ptr<Record> decoded(const std::string& text) {
    auto record = std::make_unique<Record>();
    cJSON* root = cJSON_Parse(text.c_str());
    record->decode(root);
    cJSON_Delete(root);
    return record;
}

// Decodes a fixture text into an existing record.
template <class Record>
void decodeInto(Record& record, const std::string& text) {
    cJSON* root = cJSON_Parse(text.c_str());
    record.decode(root);
    cJSON_Delete(root);
}

// Settings on a throw-away file and a fresh stage for each test.
class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dravo_protocol_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        lm::Prefs::instance().setPath(m_dir + "/prefs.txt");
        Settings::cleanup();
        Settings::getInstance()->init();
        lm::Stage::instance().reset();
    }

    void TearDown() override {
        lm::Stage::instance().reset();
        Settings::cleanup();
        std::system(("rm -rf '" + m_dir + "'").c_str());
    }

private:
    std::string m_dir;
};
