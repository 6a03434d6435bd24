#include "engine/platform/CurlHttp.h"

#include <curl/curl.h>

#include <QUrl>
#include <cmath>

#include "engine/Log.h"

namespace veska {
namespace {

constexpr long kMaxRedirects = 5;

// Escapes spaces and non-ASCII letters, which picture names may hold, and leaves the rest as written.
QByteArray encodedUrl(const QString& url) {
  QByteArray encoded;
  for (const char byte : url.toUtf8()) {
    encoded += byte > ' ' && byte <= '~' ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
  }
  return encoded;
}

bool isLoopback(const QString& url) { return QStringList{"127.0.0.1", "localhost", "::1"}.contains(QUrl(url).host()); }

// A line break in a value would let whoever chose the value add headers of their own.
bool headersAreSafe(const HttpRequest& request) {
  return std::ranges::none_of(
      request.headers, [](const auto& header) { return header.second.contains('\r') || header.second.contains('\n'); });
}

}  // namespace

// One request, and what has arrived of its reply.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Callback<const HttpReply&> done)
      : multi(multi), request(std::move(request)), done(std::move(done)), lastByteAt(Clock::realNow()) {}
  Transfer(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  bool begin(Seconds connectTimeout) {
    if (!easy || !headersAreSafe(request)) return false;
    curl_easy_setopt(easy, CURLOPT_URL, encodedUrl(request.url).constData());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::lround(connectTimeout * 1000));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    setHeaders();
    setMethod();
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  void end(CURLcode result) {
    if (result != CURLE_OK) {
      reply = {.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
  }

  // Whether nothing has come or gone for the stall time-out, counting the headers.
  bool stalled() {
    curl_off_t received = 0, sent = 0;
    long headerBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headerBytes);
    const curl_off_t moved = received + sent + headerBytes;
    if (moved != bytesMoved) {
      bytesMoved = moved;
      lastByteAt = Clock::realNow();
    }
    return Clock::realNow() - lastByteAt >= kStallTimeout;
  }

  void giveUp() { reply = {.error = QString("Nothing received for %1 s").arg(kStallTimeout)}; }

  void deliver() const { done(reply); }
  CURL* handle() const { return easy; }

 private:
  void setHeaders() {
    for (const auto& [name, value] : request.headers) {
      // "name;" is how libcurl is told to send an empty header instead of dropping it.
      const QString line = value.isEmpty() ? name + ';' : name + ": " + value;
      headers = curl_slist_append(headers, line.toUtf8().constData());
    }
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  void setMethod() {
    if (request.body) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->constData());
    } else if (request.headers.empty()) {
      // Only a bare download follows redirects: keys and tokens stay with the host they were meant for.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const auto size = static_cast<qsizetype>(count);
    if (transfer.reply.body.size() + size > transfer.request.maxReplySize) return 0;
    transfer.reply.body.append(bytes, size);
    return count;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  Callback<const HttpReply&> done;
  HttpReply reply;
  curl_off_t bytesMoved = 0;
  Seconds lastByteAt;
};

CurlHttp::CurlHttp(Seconds connectTimeout) : connectTimeout(connectTimeout) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  running.clear();
  ended.clear();
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, Callback<const HttpReply&> done) {
  Transfer& transfer = running.emplace_back(multi, std::move(request), std::move(done));
  if (transfer.begin(connectTimeout)) return;
  transfer.end(CURLE_BAD_FUNCTION_ARGUMENT);
  ended.splice(ended.end(), running, std::prev(running.end()));
}

void CurlHttp::pump() {
  int count = 0;
  if (!running.empty()) curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::handle);
    transfer->end(message->data.result);
    ended.splice(ended.end(), running, transfer);
  }
  for (const Transfer& transfer : std::exchange(ended, {})) guarded([&] { transfer.deliver(); });
  giveUpStalled();
}

// Reported at the next pump, after the frame in between: a time-out of the same length that runs in the frame,
// such as the loading overlay's, has its turn first.
void CurlHttp::giveUpStalled() {
  for (auto transfer = running.begin(); transfer != running.end();) {
    const auto next = std::next(transfer);
    if (transfer->stalled()) {
      transfer->giveUp();
      ended.splice(ended.end(), running, transfer);
    }
    transfer = next;
  }
}

int CurlHttp::inFlight() const { return static_cast<int>(running.size() + ended.size()); }

}  // namespace veska
