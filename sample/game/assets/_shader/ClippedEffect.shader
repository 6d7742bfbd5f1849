{ "queue": 3000, "blend": "Additive", "cull": "Off", "depthWrite": false,
  "vectors": { "_Area": [-1e9, -1e9, 1e9, 1e9] } }

#fragment
uniform vec4 _ClipRect;  // from UIEffectClip
uniform float _UseClipRect;
uniform vec4 _Area;  // from UIEffectClipTrans

bool Outside(vec4 rect) { return any(lessThan(vPosition.xy, rect.xy)) || any(greaterThan(vPosition.xy, rect.zw)); }

void main() {
  if (Outside(_Area) || (_UseClipRect > 0.0 && Outside(_ClipRect))) discard;
  oColor = BaseColor();
}
