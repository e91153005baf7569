#!/usr/bin/env python3
"""Brings the translation files (resources/traducoes/*.ts, Qt Linguist's format) up to date
with the interface texts of the sources, keeping the translations already made.

The sources name their translation context the way the program looks it up at run time,
which Qt's lupdate does not follow everywhere (helpers such as `T("...")` bound to a
context, texts handed to functions that translate them). Marked texts are:
  tr("...")                      in a class with Q_OBJECT: the class's context;
  tr("...") / T("...")           where the file defines the helper with translate("Ctx", texto);
  X("...")                       where the file has #define X(s) QT_TRANSLATE_NOOP("Ctx", s);
  QT_TR_NOOP("...")              the file's class context;
  QT_TRANSLATE_NOOP("Ctx", "...") and QCoreApplication::translate("Ctx", "...").

Usage: scripts/textos_interface.py [--verificar]
  --verificar: change nothing; exit 1 when a text has no translation or the files are not
  up to date.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
PASTAS = ["base", "project", "audio", "scene", "playback", "authoring", "app", "video", "verificacao", "importacao", "pacote"]
TRADUCOES = RAIZ / "resources" / "traducoes"
LINGUAS = {"quorvane_en.ts": "en_US"}

LITERAL = r'(?:u8)?"(?:[^"\\\n]|\\.)*"'
LITERAIS = rf'((?:{LITERAL}\s*)+)'


def sem_comentarios(texto):
    saida, i, n = [], 0, len(texto)
    while i < n:
        c = texto[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and texto[j] != c:
                j += 2 if texto[j] == "\\" else 1
            saida.append(texto[i:j + 1])
            i = j + 1
        elif texto.startswith("//", i):
            j = texto.find("\n", i)
            i = n if j < 0 else j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            trecho = texto[i:(n if j < 0 else j + 2)]
            saida.append("\n" * trecho.count("\n"))
            i = n if j < 0 else j + 2
        else:
            saida.append(c)
            i += 1
    return "".join(saida)


def valor(literais):
    bruto = bytearray()
    for m in re.finditer(LITERAL, literais):
        corpo = m.group(0)
        corpo = corpo[corpo.index('"') + 1:-1]
        i = 0
        while i < len(corpo):
            c = corpo[i]
            if c != "\\":
                bruto += c.encode("utf-8")
                i += 1
                continue
            e = corpo[i + 1]
            if e == "x":
                m2 = re.match(r"[0-9a-fA-F]+", corpo[i + 2:])
                bruto.append(int(m2.group(0), 16) & 0xFF)
                i += 2 + len(m2.group(0))
                continue
            if e == "u":
                bruto += chr(int(corpo[i + 2:i + 6], 16)).encode("utf-8")
                i += 6
                continue
            bruto += {"n": b"\n", "t": b"\t", '"': b'"', "\\": b"\\", "'": b"'", "r": b"\r"}[e]
            i += 2
    return bruto.decode("utf-8")


def classe_do_arquivo(arquivo):
    cabecalho = arquivo.with_suffix(".h")
    if not cabecalho.exists():
        # A class's code split over several files: its header comes first in each.
        m = re.search(r'#include\s+"([^"]+\.h)"', arquivo.read_text(encoding="utf-8"))
        cabecalho = RAIZ / m.group(1) if m else cabecalho
    if not cabecalho.exists():
        return None
    texto = cabecalho.read_text(encoding="utf-8")
    m = re.search(r"class\s+(\w+)\s*(?::[^{;]*)?\{\s*Q_OBJECT", texto) or \
        re.search(r"Q_DECLARE_TR_FUNCTIONS\((\w+)\)", texto)
    return m.group(1) if m else None


def textos_do_arquivo(arquivo):
    texto = sem_comentarios(arquivo.read_text(encoding="utf-8"))
    classe = classe_do_arquivo(arquivo)
    auxiliares = {}
    for m in re.finditer(r'QString\s+(\w+)\(const char\*\s*\w+\)\s*\{\s*return\s+QCoreApplication::translate\("(\w+)"',
                         texto):
        auxiliares[m.group(1)] = m.group(2)
    for m in re.finditer(r'#define\s+(\w+)\(s\)\s+QT_TRANSLATE_NOOP\("(\w+)",\s*s\)', texto):
        auxiliares[m.group(1)] = m.group(2)
    achados = []
    for m in re.finditer(rf'(?:QCoreApplication::translate|QT_TRANSLATE_NOOP)\(\s*"(\w+)"\s*,\s*{LITERAIS}\)', texto):
        achados.append((m.group(1), valor(m.group(2))))
    nomes = set(auxiliares) | {"tr", "QT_TR_NOOP"}
    padrao = rf'(?<![\w.>:])({"|".join(sorted(nomes))})\(\s*{LITERAIS}\s*\)'
    for m in re.finditer(padrao, texto):
        nome = m.group(1)
        contexto = auxiliares.get(nome) or (classe if nome in ("tr", "QT_TR_NOOP") else None)
        if contexto is None:
            linha = texto.count("\n", 0, m.start()) + 1
            sys.exit(f"{arquivo.relative_to(RAIZ)}:{linha}: {nome}() sem contexto conhecido")
        achados.append((contexto, valor(m.group(2))))
    return achados


def textos():
    por_contexto = {}
    for pasta in PASTAS:
        base = RAIZ / pasta
        if not base.is_dir():
            continue
        for arquivo in sorted(list(base.rglob("*.cpp")) + list(base.rglob("*.h"))):
            for contexto, fonte in textos_do_arquivo(arquivo):
                por_contexto.setdefault(contexto, [])
                if fonte not in por_contexto[contexto]:
                    por_contexto[contexto].append(fonte)
    return por_contexto


def ler_ts(caminho):
    feitas = {}
    if caminho.exists():
        for ctx in ET.parse(caminho).getroot().iter("context"):
            nome = ctx.findtext("name")
            for msg in ctx.iter("message"):
                t = msg.find("translation")
                if t is not None and t.text and t.get("type") not in ("unfinished", "vanished", "obsolete"):
                    feitas[(nome, msg.findtext("source"))] = t.text
    return feitas


def escapar(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def escrever_ts(lingua, por_contexto, feitas):
    linhas = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
              f'<TS version="2.1" language="{lingua}" sourcelanguage="pt_BR">']
    faltando = []
    for contexto in sorted(por_contexto):
        linhas += ["<context>", f"    <name>{contexto}</name>"]
        for fonte in por_contexto[contexto]:
            traducao = feitas.get((contexto, fonte))
            linhas += ["    <message>", f"        <source>{escapar(fonte)}</source>"]
            if traducao is None:
                faltando.append((contexto, fonte))
                linhas.append('        <translation type="unfinished"></translation>')
            else:
                linhas.append(f"        <translation>{escapar(traducao)}</translation>")
            linhas.append("    </message>")
        linhas.append("</context>")
    linhas.append("</TS>")
    return "\n".join(linhas) + "\n", faltando


def main():
    verificar = "--verificar" in sys.argv[1:]
    por_contexto = textos()
    ok = True
    for nome, lingua in LINGUAS.items():
        caminho = TRADUCOES / nome
        novo, faltando = escrever_ts(lingua, por_contexto, ler_ts(caminho))
        for contexto, fonte in faltando:
            print(f"{nome}: sem tradução: [{contexto}] {fonte!r}")
        atual = caminho.read_text(encoding="utf-8") if caminho.exists() else ""
        if verificar:
            if novo != atual:
                print(f"{nome}: desatualizado; rode scripts/textos_interface.py")
                ok = False
            ok = ok and not faltando
        elif novo != atual:
            caminho.parent.mkdir(parents=True, exist_ok=True)
            caminho.write_text(novo, encoding="utf-8")
            print(f"{nome}: {sum(len(v) for v in por_contexto.values())} textos, {len(faltando)} sem tradução")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
