#pragma once
// Content tables: records, loader and shape checks.
//
//   std::vector<gb::LoadProblem> problems;
//   auto tables = gb::content::loadContent(assetsRoot, problems);
//   gb::content::checkContentShape(tables, lookup, problems);
//   for (const auto& p : problems) puts(p.format().c_str());

#include "data/content/ContentLoader.h"
#include "data/content/ContentTables.h"
#include "data/content/ShapeCheck.h"
#include "data/content/SkillTree.h"
