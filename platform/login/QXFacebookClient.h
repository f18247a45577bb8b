#pragma once

#include "engine/gfx/Image.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the Facebook platform needs of the Facebook service's client. Every
// answer comes on the main thread, on a later frame than its request.
class QXFacebookClient {
public:
    struct LoginResult {
        std::string m_Error;
        bool m_Cancelled = false;
        // The access token's user id; none without a token.
        std::optional<std::string> m_AccessTokenUserId;
    };

    struct GraphResult {
        std::string m_Error;
        nlohmann::json m_Result = nlohmann::json::object();
        std::shared_ptr<const eng::Image> m_Texture;
    };

    using Params = std::map<std::string, std::string>;
    using FNInitialized = std::function<void()>;
    // None: the service gave no result at all.
    using FNLogin = std::function<void(const std::optional<LoginResult>& result)>;
    using FNGraph = std::function<void(const GraphResult& result)>;

    virtual ~QXFacebookClient() = default;

    virtual void Init(FNInitialized onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Empty without a token.
    virtual std::string AccessTokenUserId() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, FNLogin callback) = 0;
    virtual void LogOut() = 0;
    // A GET request of the graph.
    virtual void API(const std::string& query, const Params& params, FNGraph callback) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title,
                           const std::string& description) = 0;
    // Delivers the answers that are due; the platform calls it every frame.
    virtual void Update() = 0;
};
