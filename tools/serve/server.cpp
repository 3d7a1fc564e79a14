/*
 * Answers the game's requests on the loopback address, over TLS with a certificate made at start
 * or over plain HTTP. The constructor writes the certificate, adds the routes, binds the port and
 * returns once a thread of its own is listening. Pack and art files are served from their folders,
 * JSON answers are read from the answers folder, and posted analytics go to the callback. The
 * config gives the game the matching addresses, built from the port that was really bound.
 */
#include "serve/server.hpp"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <thread>

#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr long kCertificateSeconds = 30L * 24 * 3600;

/// A certificate for "localhost" that signs itself. Its key lives only as long as the server.
struct Identity {
  Identity() {
    X509* own = certificate.get();
    // Extensions, such as the alternative name below, exist only in version 3.
    X509_set_version(own, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(own), 1);
    // Valid from an hour ago, so that a clock slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(own), -3600);
    X509_gmtime_adj(X509_getm_notAfter(own), kCertificateSeconds);
    X509_NAME* name = X509_get_subject_name(own);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, which is what makes it its own authority: a client needs
    // just this one file.
    X509_set_issuer_name(own, name);
    X509_set_pubkey(own, key.get());
    // TLS clients match the host against this name, and many ignore the common name. X509_add_ext
    // stores a copy, so the extension is freed here.
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost"), &X509_EXTENSION_free);
    X509_add_ext(own, names.get(), -1);
    // Comes last, because the signature covers all the fields set above.
    X509_sign(own, key.get(), EVP_sha256());
  }

  std::string pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO, so it is copied into the string before the BIO is freed.
    return {text, size_t(length)};
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

}  // namespace

// The order of members matters: the thread is last and so is joined first, while the HTTP server
// and the identity it uses still exist.
struct Server::Impl {
  // Right only once the constructor has stored the bound port, as a requested port of 0 would show
  // up here as it is.
  std::string host() const { return fmt::format("localhost:{}", port); }
  std::string base() const { return (scheme == Scheme::Https ? "https://" : "http://") + host(); }
  std::string certificateFile() const { return folders.out + "/certificate.pem"; }

  /// Read at each request, so that a file can be edited while the server runs.
  void answerFrom(const std::string& route, const std::string& file) {
    http->Get(route, [this, file](const httplib::Request&, httplib::Response& response) {
      auto text = readWholeFile(folders.answers + "/" + file);
      response.status = text ? 200 : 404;
      if (!text) return;
      constexpr std::string_view kMark = "{base}";
      for (size_t at = 0; (at = text->find(kMark, at)) != std::string::npos;) text->replace(at, kMark.size(), base());
      response.set_content(*text, "application/json");
    });
  }

  Folders folders;
  Scheme scheme;
  int port;
  Identity identity;
  std::unique_ptr<httplib::Server> http;
  std::jthread thread;
};

Server::Server(Folders folders, Scheme scheme, int port, OnBatch onBatch,
               const std::function<void(httplib::Server&)>& addRoutes)
    : impl(new Impl{std::move(folders), scheme, port}) {
  if (!writeWholeFile(impl->certificateFile(), impl->identity.pem()))
    throw std::runtime_error("cannot write in " + impl->folders.out);
  impl->http = scheme == Scheme::Https
                   ? std::make_unique<httplib::SSLServer>(impl->identity.certificate.get(), impl->identity.key.get())
                   : std::make_unique<httplib::Server>();
  httplib::Server& http = *impl->http;
  // Handlers are tried in the order they were added, so a caller's route goes before one below
  // with the same path.
  if (addRoutes) addRoutes(http);
  http.set_mount_point("/packs", impl->folders.packs);
  http.set_mount_point("/art", impl->folders.art);
  impl->answerFrom("/remote.json", "remote.json");
  impl->answerFrom("/mediation", "mediation.json");
  impl->answerFrom("/get_promo.php", "promo.json");
  // The group in the path catches "analytics1" or "analytics2", which is passed on as the sink.
  // The callback runs on a thread of the HTTP server, not on the caller's.
  http.Post("/(analytics[12])", [onBatch](const httplib::Request& request, httplib::Response& response) {
    if (onBatch) onBatch(request.matches[1], request.body);
    response.status = 204;
  });

  constexpr const char* kLoopback = "127.0.0.1";
  // Both ways of binding give -1 on failure, so one test serves them. Binding here, before the
  // thread starts, lets the error reach the caller as an exception.
  impl->port = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (impl->port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // The constructor then waits until the server runs, so a caller can connect at once and the
  // destructor's stop finds a running server.
  impl->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

// Ends the listening call; without it, joining the thread as the members go would wait forever.
Server::~Server() { impl->http->stop(); }

std::string Server::base() const { return impl->base(); }

Record Server::config() const {
  Record settings;
  // The URLs carry the scheme, while the mediation and promotion hosts are a bare name and port.
  settings.set("ca_file", impl->certificateFile())
      .set("packs_url", base() + "/packs/")
      .set("remote_config_url", base() + "/remote.json")
      .set("analytics1_url", base() + "/analytics1")
      .set("analytics1_app_id", "00000000-0000-4000-8000-000000000000")
      .set("analytics2_url", base() + "/analytics2")
      .set("mediation_host", impl->host())
      .set("promotion_host", impl->host());
  for (const std::string unit : {"high", "med", "low"}) settings.set("ad_unit_" + unit, "sample/" + unit);
  return settings;
}

}  // namespace brevik
