#pragma once

#include "core/data_common.h"
#include "engine/director.h"
#include "engine/http.h"
#include "engine/store.h"

#include <gmock/gmock.h>

#include <map>

/// Answers from a table and remembers what it was asked.
struct FakeHost : Host {
    std::string getInfo(const std::string& key) override { return answers[calls.emplace_back(key)]; }
    std::string appsFlyer(const std::string& event, const std::string& value) override { return getInfo(event + "=" + value); }
    std::string emailSign(const std::string& key, const std::string& email, const std::string& password) override {
        return getInfo(key + " " + email + " " + password);
    }

    std::map<std::string, std::string> answers{{host_key::Language, "en"}, {host_key::Network, "1"}};
    std::vector<std::string> calls;
};

/// A new device: nothing stored, and the shared data not yet created.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        installHost(&host);
        http().setObserver([this](const HttpRequest& request) { requests.push_back(request); });
    }
    ~CoreTest() override {
        http().waitIdle();
        http().setObserver({});
        http().setTransport(networkTransport());
        director().reset();
        DataCommon::destroyInstance();
        store().close();
        installHost(nullptr);
    }

    static DataCommon& data() { return *DataCommon::getInstance(); }
    static InfoMom& mom() { return *data().m_infoMom; }
    static void restart() { DataCommon::destroyInstance(); }

    /// Runs frames until every result and reply has arrived, those of follow-up requests too.
    void settle() {
        std::size_t sent;
        do {
            sent = requests.size();
            http().waitIdle();
            director().frame(FrameSeconds);
        } while (requests.size() != sent);
    }

    FakeHost host;
    std::vector<HttpRequest> requests;
};
