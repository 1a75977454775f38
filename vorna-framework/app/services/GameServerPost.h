#pragma once

#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/JsonMapper.h"

#include "vorna-framework/app/flow/LocalSetting.h"

namespace Vorna {

/// How the operations of `CLHttpServerRequest` get a record to the server and another back.
struct GameServerPost {
    using Error = CLHttpServerRequest::Error;

    /// Sends `body` to `path` in the name of `uuid`.
    template <class Reply, class Body>
    static void send(std::string_view path, std::string_view uuid, Body body, CLHttpServerRequest::Reply<Reply> onReply,
                     const Error& onError) {
        body.appid = LocalSetting::config.serverAppId;
        body.ut = UserType;
        const auto parse = [onReply](const std::string& text) { onReply(JsonMapper::ToObject<Reply>(text)); };
        sendJson(
            path, uuid, [&body] { return JsonMapper::ToJson(body); }, parse, onError);
    }

    /// The same in the name of the player.
    template <class Reply, class Body>
    static void send(std::string_view path, Body body, CLHttpServerRequest::Reply<Reply> onReply,
                     const Error& onError) {
        send(path, CLHttpServerRequest::getUseUUID(), std::move(body), std::move(onReply), onError);
    }

    /// The record that a reply holds enciphered. Throws when there is none.
    template <class T>
    static T unseal(const CLEncryptBaseResponseData& reply) {
        return *JsonMapper::ToObject<T>(open(reply.data));
    }

private:
    static constexpr int UserType = 8;

    static void sendJson(std::string_view path, std::string_view uuid, const Callback<std::string()>& makeBody,
                         Callback<void(const std::string&)> onReply, const Error& onError);
    static std::string open(std::string_view sealed);
};

}  // namespace Vorna
