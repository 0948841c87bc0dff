/*
 * Runs one transfer through libcurl's multi interface, in steps instead of one blocking call. The
 * constructor sets the limits and queues the transfer; `poll` then moves it on, and libcurl hands
 * what has arrived to `append`, which gathers it in `body_`. Once the state is Done, the body can
 * be taken.
 */
#include "spare/update/Download.h"

#include <curl/curl.h>

#include "engine/base/Error.h"
#include "engine/base/Owned.h"

namespace mg {
namespace {

constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 5;

}  // namespace

struct Download::Handles {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
};

Download::Download(const std::string& address, int connectSeconds, std::size_t mostBytes)
    : mostBytes_(mostBytes), handles_(std::make_unique<Handles>()) {
    CURL* transfer = handles_->transfer.get();
    if (!handles_->multi || transfer == nullptr) throw Error("cannot start the HTTP library");
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    // An address that begins with "https:" may be redirected only to HTTPS, so no redirect can
    // drop the encryption.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
    // Under one byte a second for `kStallSeconds` fails the transfer. The whole time has no limit,
    // so a slow but steady one goes on.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Download::append);
    // libcurl keeps this pointer, so the object must stay at one address.
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(handles_->multi.get(), transfer) != CURLM_OK) state_ = State::Failed;
}

Download::~Download() {
    curl_multi_remove_handle(handles_->multi.get(), handles_->transfer.get());
}

Download::State Download::poll() {
    int count = 0;
    if (curl_multi_perform(handles_->multi.get(), &count) != CURLM_OK) state_ = State::Failed;
    // The end is announced just once, so `state_` keeps the result for later polls.
    if (const CURLMsg* end = curl_multi_info_read(handles_->multi.get(), &count)) {
        state_ = end->data.result == CURLE_OK ? State::Done : State::Failed;
    }
    return state_;
}

int Download::percent() const {
    if (state_ == State::Done) return 100;
    curl_off_t total = 0;
    curl_easy_getinfo(handles_->transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? static_cast<int>(std::ssize(body_) * 100 / total) : 0;
}

std::size_t Download::append(char* data, std::size_t size, std::size_t count, void* self) {
    auto& download = *static_cast<Download*>(self);
    // Taking fewer bytes than were offered makes libcurl fail the transfer.
    if (download.body_.size() + size * count > download.mostBytes_) return 0;
    download.body_.append(data, size * count);
    return size * count;
}

}  // namespace mg
