/*
 * Looks up the terrain and unit roots by name in Start, which an overriding manager has to call
 * itself.
 */
#include "world/maps/MapMgr.h"

namespace game {

void MapMgr::Start() {
  m_nMapTerrainRoot = transform().Find("TerrainRoot");
  m_nMapUnitRoot = transform().Find("UnitRoot");
}

void MapMgr::Describe(meta::Class<MapMgr, BaseLuaMgr>& c) {
  c.InNamespace("Game.Mgr");
  c.Field<&MapMgr::m_nMapTerrainRoot>("m_nMapTerrainRoot", Saved | Script);
  c.Field<&MapMgr::m_nMapUnitRoot>("m_nMapUnitRoot", Saved | Script);
}

}  // namespace game
