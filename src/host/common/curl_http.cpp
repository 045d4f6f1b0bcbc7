/*
 * Runs HTTPS requests side by side on one libcurl multi handle. A request joins the list in
 * send(), advance() moves the network on and finishes what libcurl reports as done, and poll()
 * then takes finished requests out and calls their completions. A request that fails early takes
 * the same way, so its completion also runs from poll() and not from inside send(). A null easy
 * handle is what marks a request as finished but not yet delivered.
 */
#include "host/common/curl_http.h"

#include "platform/text.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>

namespace host {

using platform::WebRequest;
using platform::WebResponse;

namespace {

// Redirects are not followed, so a 3xx status ends as a failure as well.
constexpr int firstRedirectStatus = 300;
constexpr int longestWaitMilliseconds = 100;
constexpr const char* noNetwork = "there is no network";

} // namespace

/// One request, from send() until its answer is delivered. libcurl holds pointers into it, so it never moves.
class CurlHttp::Transfer {
public:
    Transfer(WebRequest request, Completion completion)
        : request_(std::move(request)), completion_(std::move(completion)) {}
    ~Transfer() { detach(); }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void start(CURLM* multi, std::string& trustedCertificate) {
        // Set before anything can fail, since detach() needs it once there is an easy handle.
        multi_ = multi;
        easy_ = curl_easy_init();
        if (!easy_)
            return fail("cannot start a request");
        describeRequest();
        trustOnly(trustedCertificate);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
            fail("cannot start a request");
    }

    /// Returns how many connections it opened.
    long finish(CURLcode result) {
        // Status and headers belong to the easy handle, so they are read before fail() or detach()
        // frees it. They stay in the response even when the request fails.
        long status = 0, connections = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_NUM_CONNECTS, &connections);
        response_.status = static_cast<int>(status);
        readHeaders();
        // The write error arises when receive() takes fewer bytes than it was offered.
        if (result == CURLE_WRITE_ERROR)
            fail("the reply is too large");
        else if (result != CURLE_OK)
            fail(curl_easy_strerror(result));
        else if (status >= firstRedirectStatus)
            fail(fmt::format("HTTP status {}", status));
        detach();
        return connections;
    }

    // Drops what has arrived of the body, so that a completion never gets half a reply with an
    // error. Works for a request that was never started too.
    void fail(std::string reason) {
        response_.error = std::move(reason);
        response_.body.clear();
        detach();
    }

    bool isRunning() const { return easy_ != nullptr; }
    void deliver() { completion_(std::move(response_)); }

private:
    void describeRequest() {
        // Lets advance() find the transfer again from the bare handle.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
        // Keeps libcurl from using signals for its timeouts, which would disturb other threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.method == platform::HttpMethod::Post) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so
            // request_ must keep it until detach().
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        // An empty "Expect" saves the round trip that libcurl would spend on asking leave to send a large body.
        headers_ = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request_.headers)
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }

    void trustOnly(std::string& certificate) {
        if (certificate.empty())
            return;
        // libcurl copies the bytes, so the blob may end with this call.
        curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &blob);
        // Without these two, the default certificate paths would still count beside the blob.
        curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
        // A server with a certificate of its own is on this machine or its network, where no proxy leads.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "*");
    }

    void readHeaders() {
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));)
            response_.headers.emplace(platform::toLower(header->name), header->value);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response_.body;
        // A reply of exactly maxReplyBytes still passes. Returning 0 for a piece that has bytes
        // makes libcurl abort the transfer.
        if (body.size() + count > maxReplyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    // May be called repeatedly: the null handle ends a second call. The handle leaves the multi
    // handle before it is freed, and the header list goes last because the handle points into it.
    void detach() {
        if (!easy_)
            return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
        curl_slist_free_all(std::exchange(headers_, nullptr));
    }

    WebRequest request_;
    Completion completion_;
    WebResponse response_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

CurlHttp::CurlHttp(std::string trustedCertificate) : trustedCertificate_(std::move(trustedCertificate)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Each transfer detaches from multi_, so all must go before it is cleaned up.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::send(WebRequest request, Completion completion) {
    Transfer& transfer = transfers_.emplace_back(std::move(request), std::move(completion));
    if (networkOn_)
        transfer.start(multi_, trustedCertificate_);
    else
        transfer.fail(noNetwork);
}

void CurlHttp::poll() {
    if (transfers_.empty())
        return;
    advance();
    // What a completion sends is answered in a later frame, so only those that are here now get their turn.
    auto next = transfers_.begin();
    for (std::size_t left = transfers_.size(); left > 0; --left) {
        // Steps on before the splice moves this element into the other list.
        const auto transfer = next++;
        if (transfer->isRunning())
            continue;
        // The transfer leaves the list before its completion runs, so the completion may call
        // send() freely. It is destroyed at the end of this round.
        std::list<Transfer> finished;
        finished.splice(finished.end(), transfers_, transfer);
        finished.front().deliver();
    }
}

void CurlHttp::settle() {
    const auto anyRunning = [this] {
        return std::any_of(transfers_.begin(), transfers_.end(), std::mem_fn(&Transfer::isRunning));
    };
    // Only waits; the answers are delivered by the next poll().
    while (anyRunning()) {
        curl_multi_poll(multi_, nullptr, 0, longestWaitMilliseconds, nullptr);
        advance();
    }
}

void CurlHttp::setNetworkOn(bool on) {
    networkOn_ = on;
    for (Transfer& transfer : transfers_) {
        if (!on && transfer.isRunning())
            transfer.fail(noNetwork);
    }
}

void CurlHttp::advance() {
    int ignoredCount = 0;
    curl_multi_perform(multi_, &ignoredCount);
    // The message is no longer valid once finish() has removed the handle, so its result is passed
    // by value.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignoredCount)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        connectionsOpened_ += int(transfer->finish(message->data.result));
    }
}

} // namespace host
