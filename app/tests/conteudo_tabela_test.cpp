// The content table over every book, against the pack it makes: a word that names a colour ("a blue
// bike", "orange juice", "red") has a picture that shows that colour, read from the PNG's pixels; no
// two different words of one activity show the same picture (the same file, or files of the same
// bytes); and assets/LICENSES.md names every source the pack is made from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tests/support/cor_nomeada.h"
#include "platform/front/front.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRaiz = ZELTO_SOURCE_DIR;
const fs::path kAssets = kRaiz / "assets";

std::string le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct Palavra {
  std::string arquivo, atividade, texto, figura;
};

// Every word and sentence of every activity that has a picture, file by file.
std::vector<Palavra> palavrasComFigura() {
  std::vector<Palavra> out;
  std::vector<fs::path> arquivos;
  for (const auto& e : fs::directory_iterator(kAssets / "content"))
    if (e.path().extension() == ".json") arquivos.push_back(e.path());
  std::sort(arquivos.begin(), arquivos.end());
  for (const fs::path& a : arquivos) {
    const nlohmann::json doc = nlohmann::json::parse(le(a));
    if (!doc.contains("units")) continue;
    for (const auto& u : doc["units"]) {
      if (!u.contains("activities")) continue;
      for (const auto& at : u["activities"])
        for (const char* tipo : {"words", "sentences"}) {
          if (!at.contains(tipo)) continue;
          for (const auto& i : at[tipo])
            if (!i.value("picture", "").empty())
              out.push_back({a.filename().string(), std::to_string(u.value("unit", 0)) + " " + at.value("activity", ""),
                             i.value("text", ""), i.value("picture", "")});
        }
    }
  }
  return out;
}

std::string lista(const std::set<std::string>& faltas) {
  std::string s;
  for (const auto& f : faltas) s += "\n  " + f;
  return s;
}

TEST(TabelaDeConteudo, AWordThatNamesAColourShowsThatColour) {
  std::set<std::string> faltas;
  int vistas = 0;
  for (const Palavra& p : palavrasComFigura()) {
    const auto cor = cor_nomeada::corDoTexto(p.texto);
    if (!cor) continue;
    ++vistas;
    const std::string porque = cor_nomeada::falta(cor_nomeada::partesDoPng(plat::front::assetPath(p.figura, ".png")), *cor);
    if (!porque.empty()) faltas.insert(p.arquivo + " " + p.atividade + ": \"" + p.texto + "\" (" + p.figura + "): " + porque);
  }
  EXPECT_GT(vistas, 40) << "the colour words of the books and their games";
  EXPECT_TRUE(faltas.empty()) << "pictures that do not show the colour their word names:" << lista(faltas);
}

// The reading itself: a thing of one colour is read as that colour, whatever shade the pack draws it in.
TEST(TabelaDeConteudo, PixelsAreReadAsThePersonWouldNameTheirColour) {
  using cor_nomeada::Cor;
  const struct {
    uint8_t r, g, b;
    Cor cor;
  } casos[] = {{0xe8, 0x55, 0x3f, Cor::Vermelho}, {0xf8, 0x31, 0x2f, Cor::Vermelho}, {0xf2, 0x9b, 0x30, Cor::Laranja},
               {0xff, 0x82, 0x2d, Cor::Laranja},  {0xf2, 0xc5, 0x30, Cor::Amarelo},  {0x3c, 0xb0, 0x43, Cor::Verde},
               {0x3f, 0x7f, 0xd6, Cor::Azul},     {0x7e, 0x5b, 0xd6, Cor::Roxo},     {0xf0, 0x8f, 0xb0, Cor::Rosa},
               {0x8a, 0x5a, 0x32, Cor::Marrom},   {0x2b, 0x2d, 0x42, Cor::Preto},    {0xff, 0xff, 0xff, Cor::Branco},
               {0x9b, 0x9b, 0x9b, Cor::Cinza}};
  for (const auto& c : casos)
    EXPECT_EQ(cor_nomeada::corDoPixel(c.r, c.g, c.b), c.cor) << std::hex << int(c.r) << " " << int(c.g) << " " << int(c.b);
  EXPECT_EQ(cor_nomeada::corDoTexto("a blue bike"), Cor::Azul);
  EXPECT_EQ(cor_nomeada::corDoTexto("ORANGE JUICE"), Cor::Laranja);
  EXPECT_EQ(cor_nomeada::corDoTexto("The sky is grey."), Cor::Cinza);
  EXPECT_EQ(cor_nomeada::corDoTexto("bored"), std::nullopt) << "red inside a word names nothing";
}

TEST(TabelaDeConteudo, NoPictureIsSharedByTwoWordsOfOneActivity) {
  // A picture by its bytes: two names of one drawing show the same picture.
  std::map<std::string, std::string> bytes;
  auto figura = [&](const std::string& nome) -> const std::string& {
    auto it = bytes.find(nome);
    if (it == bytes.end()) it = bytes.emplace(nome, le(plat::front::assetPath(nome, ".png"))).first;
    return it->second.empty() ? nome : it->second;
  };
  std::map<std::string, std::map<std::string, std::set<std::string>>> porAtividade;  // activity -> picture -> words
  for (const Palavra& p : palavrasComFigura()) {
    std::string texto = p.texto;
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    porAtividade[p.arquivo + " " + p.atividade][figura(p.figura)].insert(texto);
  }
  std::set<std::string> partilhas;
  for (const auto& [atividade, figuras] : porAtividade)
    for (const auto& [f, textos] : figuras) {
      if (textos.size() < 2) continue;
      std::string s = atividade + ":";
      for (const auto& t : textos) s += (s.back() == ':' ? " " : ", ") + t;
      partilhas.insert(s);
    }
  EXPECT_TRUE(partilhas.empty()) << "words of one activity that show the same picture:" << lista(partilhas);
}

TEST(TabelaDeConteudo, TheLicencesNameEverySourceThePackIsMadeFrom) {
  const std::string licencas = le(kAssets / "LICENSES.md");
  const std::string maker = le(kRaiz / "scripts" / "make_content.py") + le(kRaiz / "scripts" / "make-content");
  std::set<std::string> faltas;
  auto nomeia = [&](const std::string& o_que, const std::string& como) {
    if (licencas.find(como) == std::string::npos) faltas.insert(o_que + " (\"" + como + "\")");
  };
  // The emoji set at the version the maker fetches, the voice it speaks with, the typeface it copies.
  auto valor = [&](const std::string& antes, const std::string& fim) {
    const size_t i = maker.find(antes);
    if (i == std::string::npos) return std::string();
    const size_t a = i + antes.size();
    return maker.substr(a, maker.find_first_of(fim, a) - a);
  };
  const std::string versao = valor("emoji_version=", "\n"), voz = valor("VOICE = \"", "\"");
  ASSERT_FALSE(versao.empty());
  ASSERT_FALSE(voz.empty());
  nomeia("the emoji set", "@iconify-json/fluent-emoji-flat` " + versao);
  nomeia("the voice", voz);
  for (const auto& e : fs::directory_iterator(kAssets / "fonts"))
    if (e.path().extension() == ".ttf") nomeia("a typeface", e.path().filename().string());
  // Every file of our own drawings.
  for (const auto& e : fs::directory_iterator(kRaiz / "scripts" / "drawings"))
    if (e.path().extension() == ".py") nomeia("our drawings", "scripts/drawings/" + e.path().filename().string());
  // Every picture is an emoji or one of our drawings, every clip speech or one of our sounds.
  for (const auto& e : fs::directory_iterator(kAssets / "content")) {
    if (e.path().extension() != ".json") continue;
    const nlohmann::json doc = nlohmann::json::parse(le(e.path()));
    const nlohmann::json figuras = doc.value("pictures", nlohmann::json::object()), clips = doc.value("clips", nlohmann::json::object());
    for (const auto& [nome, p] : figuras.items())
      if (!p.contains("emoji") && !p.contains("svg")) faltas.insert("picture " + nome + " has no source");
    for (const auto& [nome, c] : clips.items())
      if (!c.contains("text") && !c.contains("sound")) faltas.insert("clip " + nome + " has no source");
  }
  nomeia("recoloured emoji", "recolour");
  EXPECT_TRUE(faltas.empty()) << "assets/LICENSES.md or the table leave out:" << lista(faltas);
}

}  // namespace
