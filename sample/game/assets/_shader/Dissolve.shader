{ "cull": "Off", "floats": { "_Threshold": 0 }, "vectors": { "_EdgeColor": [1, 0.55, 0.12, 1] } }

#fragment
// Burns a figure away as the client takes _Threshold from 0 to 1.
uniform float _Threshold;
uniform vec4 _EdgeColor;

// Blotches from 0 to 1.
float Blotches(vec3 p) { return 0.5 + dot(sin(p + 1.7 * sin(p.yzx * 1.3)), cos(p.zxy * 0.8)) / 4.0; }

void main() {
  // The burning starts below every blotch, which leaves the figure time to fall.
  float left = Blotches(vPosition * 9.0) - mix(-0.4, 1.0, _Threshold);
  if (left < 0.0) discard;
  vec3 color = BaseColor().rgb * Lighting() * smoothstep(0.05, 0.3, left);
  oColor = vec4(Fogged(color + _EdgeColor.rgb * 2.0 * (1.0 - smoothstep(0.0, 0.12, left))), 1.0);
}
