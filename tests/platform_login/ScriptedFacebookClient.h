/*
 * Replaces the Facebook client with one that does nothing by itself: each call is recorded in a
 * FacebookScript, and the callbacks wait there until the test invokes them. The client holds only
 * a reference, so the script must outlive it. State queries read the script's current values,
 * which lets a test change them between calls.
 */
#pragma once

#include "platform/login/QXFacebookClient.h"

#include <string>
#include <vector>

// What a scripted client reports and what it was asked. The test owns it; the
// platform owns the client.
struct FacebookScript {
    struct Request {
        std::string m_Query;
        QXFacebookClient::Params m_Params;
        QXFacebookClient::FNGraph m_Callback;
    };

    struct Share {
        std::string m_Link;
        std::string m_Title;
        std::string m_Description;
    };

    // By default the client reports itself ready and logged in as user "1234"; a test for another
    // starting state changes these first.
    bool m_Initialized = true;
    bool m_LoggedIn = true;
    std::string m_TokenUserId = "1234";

    std::vector<QXFacebookClient::FNInitialized> m_InitCompletions;
    int m_Activations = 0;
    std::vector<std::string> m_Permissions;
    std::vector<QXFacebookClient::FNLogin> m_Logins;
    int m_Logouts = 0;
    std::vector<Request> m_Requests;
    std::vector<Share> m_Shares;

    // Answers the oldest request still waiting.
    void Answer(QXFacebookClient::GraphResult result) {
        // The request is taken out of the list before its callback runs, because the callback may
        // send another request and so change the list. There must be a waiting request, as front()
        // on an empty vector is undefined.
        Request request = std::move(m_Requests.front());
        m_Requests.erase(m_Requests.begin());
        request.m_Callback(result);
    }
};

// A Facebook client whose answers the test gives by hand.
class ScriptedFacebookClient : public QXFacebookClient {
public:
    explicit ScriptedFacebookClient(FacebookScript& script) : m_Script(script) {}

    void Init(FNInitialized onInitialized) override {
        m_Script.m_InitCompletions.push_back(std::move(onInitialized));
    }
    bool IsInitialized() const override { return m_Script.m_Initialized; }
    void ActivateApp() override { ++m_Script.m_Activations; }
    bool IsLoggedIn() const override { return m_Script.m_LoggedIn; }
    std::string AccessTokenUserId() const override { return m_Script.m_TokenUserId; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, FNLogin callback) override {
        // Only the latest permissions are kept, while login callbacks pile up in order.
        m_Script.m_Permissions = permissions;
        m_Script.m_Logins.push_back(std::move(callback));
    }
    // Counts the call but leaves m_LoggedIn as it is; a test that wants the state to change sets
    // it.
    void LogOut() override { ++m_Script.m_Logouts; }
    void API(const std::string& query, const Params& params, FNGraph callback) override {
        m_Script.m_Requests.push_back({query, params, std::move(callback)});
    }
    void ShareLink(const std::string& link, const std::string& title,
                   const std::string& description) override {
        m_Script.m_Shares.push_back({link, title, description});
    }
    void Update() override {}

private:
    FacebookScript& m_Script;
};
