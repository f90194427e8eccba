#include "server/Certificate.h"

#include "server/Listener.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>

namespace server {
namespace {

namespace fs = std::filesystem;

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

void require(bool done)
{
    if (!done)
        throw std::runtime_error("cannot make the server's certificate");
}

Owned<X509> selfSigned(EVP_PKEY& key)
{
    Owned<X509> certificate(X509_new(), X509_free);
    const std::string address = std::string("IP:") + kLoopback;
    const Owned<X509_EXTENSION> host(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, address.c_str()),
                                     X509_EXTENSION_free);
    require(certificate && host);

    X509* made = certificate.get();
    X509_NAME* name = X509_get_subject_name(made);
    const auto* title = reinterpret_cast<const unsigned char*>("Pelliquo local server");
    // It holds whatever the clock says: only this installation trusts it, and nobody would be there to renew it.
    require(X509_set_version(made, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(made), 1) &&
            ASN1_TIME_set_string_X509(X509_getm_notBefore(made), "19700101000000Z") &&
            ASN1_TIME_set_string_X509(X509_getm_notAfter(made), "99991231235959Z") &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0) &&
            X509_set_issuer_name(made, name) && X509_add_ext(made, host.get(), -1) && X509_set_pubkey(made, &key) &&
            X509_sign(made, &key, EVP_sha256()) > 0);
    return certificate;
}

/// The file appears whole or not at all, and is never readable by others.
void writePem(const fs::path& file, const std::function<int(BIO*)>& write)
{
    const fs::path draft = file.string() + ".draft";
    const Owned<BIO> out(BIO_new_file(draft.c_str(), "w"), BIO_free_all);
    require(out != nullptr);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    require(write(out.get()) == 1 && BIO_flush(out.get()) == 1);
    fs::rename(draft, file);
}

} // namespace

Certificate Certificate::in(const fs::path& folder)
{
    const Certificate pair{fs::absolute(folder / "certificate.pem"), fs::absolute(folder / "certificate-key.pem")};
    if (fs::exists(pair.file) && fs::exists(pair.keyFile))
        return pair;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr);
    const Owned<X509> certificate = selfSigned(*key);
    fs::remove(pair.file);
    writePem(pair.keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    writePem(pair.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return pair;
}

} // namespace server
