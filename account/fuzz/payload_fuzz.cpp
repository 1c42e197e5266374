// Fuzz target: payload extraction from arbitrary reply bodies never crashes and stays in bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "account/cliente_servidor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  std::string payload = account::ClienteServidor::pegaRespostaServidor(body);
  if (payload.size() > body.size()) __builtin_trap();
  if (payload.find('<') != std::string::npos) __builtin_trap();
  return 0;
}
